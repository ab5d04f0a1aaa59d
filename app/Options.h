#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisko {

// The command line of the game executable.
struct Options {
  bool headless = false;
  std::optional<int64_t> frames;  // quit after this many frames
  std::string scene;              // loaded instead of build index 0
  std::string dataDir;            // empty: the default data folder
  std::optional<uint64_t> seed;   // empty: seeded from the clock
  std::string screenshot;         // PNG of the last frame
  int windowWidth = 540;          // --window WxH
  int windowHeight = 960;
  bool listScenes = false;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // non-empty: print it and exit with status 2
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/brisko, else ~/.local/share/brisko.
std::string DefaultDataDir();

}  // namespace brisko
