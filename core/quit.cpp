/*
 * Keeps the quit request in one file-local flag behind three functions.
 */
#include "core/quit.h"

namespace {
bool quit_flag = false;
}  // namespace

bool quit_requested() { return quit_flag; }
void request_quit() { quit_flag = true; }
void clear_quit_request() { quit_flag = false; }
