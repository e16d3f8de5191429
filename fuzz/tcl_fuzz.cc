// Tcl splitting: the list reader and both scanner readers agree on every
// script, and any bytes quoted as a word read back as exactly that word.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "internal/tcl/tcl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view script = fuzz::text(data, size);
  auto all = tcl::Split(script);

  // Each scanner keeps its own position in the script, so one is needed for each reader read in
  // lockstep.
  tcl::Scanner byCopy(script), byView(script);
  tcl::Command c;
  tcl::CommandView v;
  // n counts the commands both scanners have read so far and indexes Split's list.
  size_t n = 0;
  for (;;) {
    auto more = byCopy.Next(c);
    auto moreView = byView.NextView(v);
    fuzz::require(more.has_value() == moreView.has_value(), "Next and NextView disagree on failing");
    if (!more) {
      fuzz::require(!all.has_value(), "the scanner fails where Split does not", more.error().Msg);
      fuzz::require(more.error().Msg == all.error().Msg, "the scanner fails otherwise than Split");
      fuzz::require(moreView.error().Msg == all.error().Msg, "NextView fails otherwise than Split");
      break;
    }
    fuzz::require(*more == *moreView, "Next and NextView disagree on the end");
    // A false value ends the script: Split must then hold exactly n commands, so a script of two
    // commands ends with n at 2.
    if (!*more) {
      fuzz::require(all.has_value() && all->size() == n, "the scanner ends elsewhere than Split");
      break;
    }
    // When Split failed, the commands read before the scanners' own failure have nothing to be
    // checked against; only that failure's message is compared.
    if (all) {
      fuzz::require(n < all->size(), "the scanner reads more commands than Split");
      const tcl::Command& want = (*all)[n];
      fuzz::require(c.Words == want.Words && c.Line == want.Line && c.Raw == want.Raw, "Next reads another command");
      fuzz::require(v.Words.size() == want.Words.size() && v.Line == want.Line && v.Raw == want.Raw,
                    "NextView reads another command");
      // A view's words are compared one by one with Split's words.
      for (size_t i = 0; i < v.Words.size(); ++i) {
        fuzz::require(v.Words[i] == want.Words[i], "NextView reads another word");
      }
    }
    ++n;
  }

  // Whatever bytes the script holds, quoted after a command name they must split into one command
  // of two words.
  std::string quoted = "cmd " + tcl::Quote(script);
  auto back = tcl::Split(quoted);
  fuzz::require(back.has_value(), "a quoted word does not split", quoted);
  fuzz::require(back->size() == 1 && (*back)[0].Words == std::vector<std::string>{"cmd", std::string(script)},
                "a quoted word reads back otherwise", quoted);
  return 0;
}
