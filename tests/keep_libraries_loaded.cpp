// In the sanitizer build the GL driver's libraries stay loaded to the end of
// the run. They leak when SDL unloads them, and a leak in an unloaded
// library has no name to be told apart by; kept loaded, what they hold is
// either still reachable or named, and tests/leak_suppressions.txt passes
// over exactly those libraries. Every other library is unloaded as usual.
#ifdef QM_SANITIZE

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace {

bool is_gl_driver(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) {
    return false;
  }
  const std::string_view name = map->l_name;
  constexpr std::array<std::string_view, 6> gl_parts{"libGL", "libEGL", "libglapi", "_dri.so",
                                                     "libgallium", "libGLdispatch"};
  for (std::string_view part : gl_parts) {
    if (name.find(part) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int dlclose(void* handle) {
  using close_function = int (*)(void*);
  static const auto real_close = reinterpret_cast<close_function>(dlsym(RTLD_NEXT, "dlclose"));
  if (is_gl_driver(handle)) return 0;
  return real_close(handle);
}

#endif
