/*
 * Parses the command line and runs the game, returning its status; bad options return 2 with usage
 * on stderr, and help returns 0.
 */
#include <iostream>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  brisko::ParsedOptions parsed = brisko::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "brisko: " << parsed.error << "\n\n" << brisko::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << brisko::UsageText();
    return 0;
  }
  return brisko::RunGame(parsed.options);
}
