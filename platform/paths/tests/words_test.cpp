// The one command-line splitter every program uses for a line that becomes
// an argument list: the debugger launch, the stop script, NMake lines and
// tool option texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vx/words.h"

namespace {

TEST(CommandLineWords, CutAsAWindowsProgramCutsItsOwn) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"odstop.bat $F $P", {"odstop.bat", "$F", "$P"}},
      {"  a\t b  ", {"a", "b"}},
      {"a\r\nb\n", {"a", "b"}},
      {"\"C:/Program Files/x.bat\" \"two words\" $i", {"C:/Program Files/x.bat", "two words", "$i"}},
      {"\"C:\\Program Files\\dbg.exe\" \"C:\\p\\Debug\\game.elf\"", {"C:\\Program Files\\dbg.exe", "C:\\p\\Debug\\game.elf"}},
      {"say \\\"hi\\\" ;rm -rf", {"say", "\"hi\"", ";rm", "-rf"}},
      {"a\\\\\"b c\" d", {"a\\b c", "d"}},
      {"a\\\"b", {"a\"b"}},
      {"a\\b\\\\c", {"a\\b\\\\c"}},
      {"\"\"", {""}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(vx::words::SplitCommandLine(c.line), c.words) << c.line;
}

}  // namespace
