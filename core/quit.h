// The quit request: Esc or a closed window inside a modal loop sets it,
// the loops return through it and the entry function shuts down once.
#pragma once

bool quit_requested();
void request_quit();
void clear_quit_request();  // a fresh run (tests)
