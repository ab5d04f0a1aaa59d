/*
 * Turns command-line arguments into an Options value or one error sentence; nothing here prints or
 * exits. ParseOptions walks the list once from left to right and returns at the first mistake, so
 * options before it are already stored in the result. Options that need a value fetch it through
 * one lambda that also moves the loop index past it. When an option is repeated, the last one
 * wins.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

namespace brisko {

namespace {
// Accepts the whole text or nothing: from_chars stops at the first character that does not fit, so
// "12x" parses 12 but fails the end check. A number too large for T fails through ec. A leading
// sign is refused first, which keeps negative values out of signed types too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string UsageText() {
  return "usage: brisko [options]\n"
         "  --headless          no window and no audio; frames advance by 1/60 s as fast as possible\n"
         "  --frames N          quit after N frames\n"
         "  --scene NAME        start in this scene instead of the first one\n"
         "  --data-dir DIR      folder for preferences and save files (created when missing)\n"
         "  --seed N            seed of every random source\n"
         "  --screenshot PATH   save the last frame as a PNG\n"
         "  --window WxH        window size in pixels (default 540x960)\n"
         "  --list-scenes       print the scene list and exit\n"
         "  --help              print this text and exit\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A next argument that starts with "--" counts as missing, so "--frames --headless" reports
    // that --frames needs a frame count. A single dash passes here: "-5" is taken and then refused
    // by ParseNumber.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        result.error = arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--list-scenes") {
      o.listScenes = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames") {
      const std::string* v = value("a frame count");
      if (!v) return result;
      int64_t n = 0;
      if (!ParseNumber(*v, n)) {
        result.error = "--frames needs a whole number of frames, not '" + *v + "'";
        return result;
      }
      o.frames = n;
    } else if (arg == "--seed") {
      const std::string* v = value("a number");
      if (!v) return result;
      uint64_t n = 0;
      if (!ParseNumber(*v, n)) {
        result.error = "--seed needs a non-negative whole number, not '" + *v + "'";
        return result;
      }
      o.seed = n;
    } else if (arg == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return result;
      o.scene = *v;
    } else if (arg == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return result;
      o.dataDir = *v;
    } else if (arg == "--screenshot") {
      const std::string* v = value("a file path");
      if (!v) return result;
      o.screenshot = *v;
    } else if (arg == "--window") {
      const std::string* v = value("a size like 540x960");
      if (!v) return result;
      size_t x = v->find('x');
      int w = 0, h = 0;
      // The missing 'x' is tested first because npos + 1 would wrap to 0. For "540x960", x is 3
      // and the parts are 540 and 960; "540x960x2" fails because "960x2" is not a number.
      if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        result.error = "--window needs a size like 540x960 (64 to 8192 pixels a side), not '" + *v + "'";
        return result;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      result.error = "unknown option '" + arg + "'";
      return result;
    }
  }
  return result;
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With neither one usable, the folder is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brisko";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brisko";
  return ".brisko";
}

}  // namespace brisko
