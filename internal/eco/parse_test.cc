/*
 * Checks the ECO parser along two paths that must agree: tcl::Split followed by Parse, and Stream
 * reading one operation at a time. Both paths turn their operations into one line of text each
 * with show, so a result is a list of strings, or the error message of the first failure. The
 * tables cover kind names, accepted commands and options, words taken literally, error messages,
 * the catch nesting bound and the order in which errors outrank each other. A seeded random
 * comparison of the two paths ends the file.
 */
#include "internal/eco/parse.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tarsil/text/format.h"

namespace eco {
namespace {

// show writes an operation on one line, every field named.
std::string show(const Op& op) {
  // Every field is written with its name even when empty, so "mod=" marks the top module, and "
  // optional" appears right after the kind only for commands from a catch body. For example: "1
  // addNet mod=top cell= inst= term= net=n1 raw=...".
  return tarsil::text::Format("%d %s%s mod=%s cell=%s inst=%s term=%s net=%s raw=%s", op.Line, String(op.Kind),
                              op.Optional ? " optional" : "", op.Module, op.Cell, op.Inst, op.Term, op.Net, op.Raw);
}

// parseText splits and parses a script; the error text when either fails.
tarsil::text::Result<std::vector<std::string>> parseText(const std::string& script) {
  // A splitting error returns before Parse runs, so it outranks any parsing error; this is the
  // order that Stream must reproduce.
  auto cmds = tcl::Split(script);
  if (!cmds) return std::unexpected(cmds.error());
  auto ops = Parse(*cmds);
  if (!ops) return std::unexpected(ops.error());
  std::vector<std::string> out;
  for (const Op& op : *ops) out.push_back(show(op));
  return out;
}

// streamText reads the same script through Stream, whose error must be the
// one Split then Parse would report.
tarsil::text::Result<std::vector<std::string>> streamText(const std::string& script) {
  // One Op is reused for every call, as Next reuses its storage; show copies the fields out before
  // the next call overwrites them.
  Stream s(script);
  Op op;
  std::vector<std::string> out;
  for (;;) {
    // The first error ends the read, and its message is returned as the whole result; false from
    // Next means the script is done.
    auto more = s.Next(op);
    if (!more) return std::unexpected(more.error());
    if (!*more) return out;
    out.push_back(show(op));
  }
}

TEST(KindTest, Names) {
  EXPECT_EQ(String(KindIgnore), "ignore");
  EXPECT_EQ(String(KindAddInst), "addInst");
  EXPECT_EQ(String(KindAddNet), "addNet");
  EXPECT_EQ(String(KindAttachTerm), "attachTerm");
  EXPECT_EQ(String(KindDetachTerm), "detachTerm");
  EXPECT_EQ(String(KindDeleteInst), "deleteInst");
  EXPECT_EQ(String(KindDeleteNet), "deleteNet");
  // 7 is one past KindDeleteNet, the last enumerator, so this checks the "?" fallback.
  EXPECT_EQ(String(static_cast<Kind>(7)), "?");
}

TEST(ParseTest, Commands) {
  struct Case {
    std::string name, in;
    std::vector<std::string> want;
  };
  // Each case expects the same lines from both paths. The "raw=" text is the trimmed command as
  // written, and one line of script can yield several operations when semicolons or a catch body
  // put several commands there.
  const Case cases[] = {
      {"addNet in upper case with a module", "ADDNET n1 -moduleBased top",
       {"1 addNet mod=top cell= inst= term= net=n1 raw=ADDNET n1 -moduleBased top"}},
      {"addInst options in either order, extra positional ignored",
       "addInst -inst u1 -CELL BUF_X1 stray\naddinst -cell INV_X1 -Inst u2",
       {"1 addInst mod= cell=BUF_X1 inst=u1 term= net= raw=addInst -inst u1 -CELL BUF_X1 stray",
        "2 addInst mod= cell=INV_X1 inst=u2 term= net= raw=addinst -cell INV_X1 -Inst u2"}},
      {"attachTerm takes the instance from its first positional over -inst",
       "AttachTerm -inst other u1 A {d[3]} -moduleBased sub",
       {"1 attachTerm mod=sub cell= inst=u1 term=A net=d[3] raw=AttachTerm -inst other u1 A {d[3]} -moduleBased "
        "sub"}},
      {"detachTerm with and without a net", "detachTerm u1 A n1\nDETACHTERM u1 B",
       {"1 detachTerm mod= cell= inst=u1 term=A net=n1 raw=detachTerm u1 A n1",
        "2 detachTerm mod= cell= inst=u1 term=B net= raw=DETACHTERM u1 B"}},
      {"deleteInst and deleteNet", "deleteinst u1; DeleteNet n1",
       {"1 deleteInst mod= cell= inst=u1 term= net= raw=deleteinst u1",
        "1 deleteNet mod= cell= inst= term= net=n1 raw=DeleteNet n1"}},
      {"options that are dropped, with and without values",
       "addInst -cell B -inst u -ori R0 -loc 1 2 -pin A Z -place_status placed -physical -honorDontTouch "
       "-dontSnapToPlacementGrid -nonewport -verbose -bus b -port p",
       {"1 addInst mod= cell=B inst=u term= net= raw=addInst -cell B -inst u -ori R0 -loc 1 2 -pin A Z "
        "-place_status placed -physical -honorDontTouch -dontSnapToPlacementGrid -nonewport -verbose -bus b -port "
        "p"}},
      {"an option fills its field on any command", "addNet n1 -cell X -inst y",
       {"1 addNet mod= cell=X inst=y term= net=n1 raw=addNet n1 -cell X -inst y"}},
      {"ignored commands keep only line and text, whatever their words",
       "setEcoMode -honorDontTouch false\nrefinePlace -eco true -bogus\nECOROUTE\nputs {x}\n"
       "echo a; set x 1; getEcoMode; checkPlace; legalizePlace; checkDesign -all; timeDesign -postRoute; "
       "reportTiming",
       {"1 ignore mod= cell= inst= term= net= raw=setEcoMode -honorDontTouch false",
        "2 ignore mod= cell= inst= term= net= raw=refinePlace -eco true -bogus",
        "3 ignore mod= cell= inst= term= net= raw=ECOROUTE", "4 ignore mod= cell= inst= term= net= raw=puts {x}",
        "5 ignore mod= cell= inst= term= net= raw=echo a", "5 ignore mod= cell= inst= term= net= raw=set x 1",
        "5 ignore mod= cell= inst= term= net= raw=getEcoMode", "5 ignore mod= cell= inst= term= net= raw=checkPlace",
        "5 ignore mod= cell= inst= term= net= raw=legalizePlace",
        "5 ignore mod= cell= inst= term= net= raw=checkDesign -all",
        "5 ignore mod= cell= inst= term= net= raw=timeDesign -postRoute",
        "5 ignore mod= cell= inst= term= net= raw=reportTiming"}},
      {"catch body of two commands on two lines, all on the catch's line",
       "addNet a\n\ncatch {\n  deleteNet n1 -moduleBased top\n  deleteInst u1\n} msg\naddNet b",
       {"1 addNet mod= cell= inst= term= net=a raw=addNet a",
        "3 deleteNet optional mod=top cell= inst= term= net=n1 raw=deleteNet n1 -moduleBased top",
        "3 deleteInst optional mod= cell= inst=u1 term= net= raw=deleteInst u1",
        "7 addNet mod= cell= inst= term= net=b raw=addNet b"}},
      {"catch with a quoted body and an empty body", "CATCH \"deleteNet n2\"\ncatch {}",
       {"1 deleteNet optional mod= cell= inst= term= net=n2 raw=deleteNet n2"}},
      {"nested catches", "catch { catch { deleteNet n3 } ; refinePlace }",
       {"1 deleteNet optional mod= cell= inst= term= net=n3 raw=deleteNet n3",
        "1 ignore optional mod= cell= inst= term= net= raw=refinePlace"}},
      {"values keep their case and may look like options", "addNet -moduleBased -Top N1",
       {"1 addNet mod=-Top cell= inst= term= net=N1 raw=addNet -moduleBased -Top N1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = parseText(c.in);
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    EXPECT_EQ(*got, c.want);
    // The stream must give the same list, in the same order, with the same line numbers, including
    // those of commands inside a catch.
    auto streamed = streamText(c.in);
    ASSERT_TRUE(streamed.has_value()) << streamed.error().Msg;
    EXPECT_EQ(*streamed, c.want);
  }
}

// Words that Tcl would not substitute are taken as written.
TEST(ParseTest, NoSubstitutionTakenLiterally) {
  struct Case {
    std::string in, want;
  };
  // The last case adds 80 trailing line feeds so that the command lies far from the end of the
  // script, as the matching cases in the Errors table do.
  const Case cases[] = {
      {"addNet {d[3]}", "1 addNet mod= cell= inst= term= net=d[3] raw=addNet {d[3]}"},
      {"addNet {$x}", "1 addNet mod= cell= inst= term= net=$x raw=addNet {$x}"},
      {"addNet \\$x\\[1]", "1 addNet mod= cell= inst= term= net=$x[1] raw=addNet \\$x\\[1]"},
      {"addNet \"a\\$b\"", "1 addNet mod= cell= inst= term= net=a$b raw=addNet \"a\\$b\""},
      {"addNet a$", "1 addNet mod= cell= inst= term= net=a$ raw=addNet a$"},
      {"addNet a$.b", "1 addNet mod= cell= inst= term= net=a$.b raw=addNet a$.b"},
      {"addNet n]", "1 addNet mod= cell= inst= term= net=n] raw=addNet n]"},
      {"attachTerm u1 A {d[3]} -moduleBased top\n" + std::string(80, '\n'),
       "1 attachTerm mod=top cell= inst=u1 term=A net=d[3] raw=attachTerm u1 A {d[3]} -moduleBased top"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // Both results are built up front and each is compared with a one-element list.
    for (auto got : {parseText(c.in), streamText(c.in)}) {
      ASSERT_TRUE(got.has_value()) << got.error().Msg;
      EXPECT_EQ(*got, std::vector<std::string>{c.want});
    }
  }
}

TEST(ParseTest, Errors) {
  struct Case {
    std::string name, in, wantErr;
  };
  const Case cases[] = {
      {"addNet without a name", "addNet\n", "line 1: addNet needs exactly one net name"},
      {"addNet with two names", "\naddNet a b", "line 2: addNet needs exactly one net name"},
      {"addInst with -cell alone", "addInst -cell BUF", "line 1: addInst needs -inst and -cell"},
      {"addInst whose -cell value swallows -inst", "addInst -cell -inst u1", "line 1: addInst needs -inst and -cell"},
      {"deleteNet with two names", "deleteNet a b", "line 1: deleteNet needs one net name"},
      {"attachTerm with two positionals", "attachTerm u1 A", "line 1: attachTerm needs <inst> <term> <net>"},
      {"deleteInst without a name", "deleteInst -inst u1", "line 1: deleteInst needs one instance name"},
      {"detachTerm with four positionals", "detachTerm u1 A n1 n2",
       "line 1: detachTerm needs <inst> <term> [<net>]"},
      {"detachTerm with one positional", "detachTerm u1", "line 1: detachTerm needs <inst> <term> [<net>]"},
      {"unsupported command as written", "addNet a\nEcoChangeCell -inst u1", "line 2: unsupported ECO command \"EcoChangeCell\""},
      {"an OpenSTA script", "# OpenSTA\n\ndisconnect_pin gclk0 r0/CK\nconnect_pin clk r0/CK\n",
       "line 3: unsupported ECO command \"disconnect_pin\": this is an OpenSTA script; source it in OpenSTA (sta) "
       "instead"},
      {"unknown option before the command check", "frobnicate -Weird 1",
       "line 1: unknown option -weird in \"frobnicate -Weird 1\""},
      {"unknown option quotes the trimmed text", "addNet n1 -x \"a b\"   ",
       "line 1: unknown option -x in \"addNet n1 -x \\\"a b\\\"\""},
      {"a bare dash is an option", "addNet n -", "line 1: unknown option - in \"addNet n -\""},
      {"-pin followed by one word", "addInst -cell B -inst u -pin A", "line 1: option -pin needs a value"},
      {"option at the end", "addNet n1 -moduleBased", "line 1: option -modulebased needs a value"},
      {"catch without a body", "addNet a\ncatch", "line 2: catch needs a braced command"},
      {"catch body that does not split counts its own lines", "\n\ncatch {\naddNet a\nputs \"x\n}",
       "line 3: line 3: unterminated quoted word"},
      {"error inside catch on the catch's line", "addNet a\ncatch {\n\n addNet\n}",
       "line 2: addNet needs exactly one net name"},
      {"first error wins", "addNet\ndeleteNet", "line 1: addNet needs exactly one net name"},
      {"variable in a bare word", "addNet a\nattachTerm $inst A n1",
       "line 2: variable substitution is not supported (brace a name that holds '$'): \"attachTerm $inst A n1\""},
      {"braced variable name", "addNet x${n}y",
       "line 1: variable substitution is not supported (brace a name that holds '$'): \"addNet x${n}y\""},
      {"variable in a quoted word", "addNet \"n_$i\"",
       "line 1: variable substitution is not supported (brace a name that holds '$'): \"addNet \\\"n_$i\\\"\""},
      {"command in a bare word", "set n [addNet x]",
       "line 1: command substitution is not supported (brace a name that holds '['): \"set n [addNet x]\""},
      {"bus bit written bare", "attachTerm u1 A d[3]",
       "line 1: command substitution is not supported (brace a name that holds '['): \"attachTerm u1 A d[3]\""},
      {"inside catch, on the catch's line", "addNet a\ncatch {\n deleteNet $n\n}",
       "line 2: variable substitution is not supported (brace a name that holds '$'): \"deleteNet $n\""},
      // Far enough from the end of the script for the shortcut of the reader.
      {"bus bit written bare, in a long script", "attachTerm u1 A d[3] -moduleBased top\n" + std::string(80, '\n'),
       "line 1: command substitution is not supported (brace a name that holds '['): "
       "\"attachTerm u1 A d[3] -moduleBased top\""},
      {"variable at the start of a word, in a long script", "attachTerm u1 A $n -moduleBased top\n" +
       std::string(80, '\n'),
       "line 1: variable substitution is not supported (brace a name that holds '$'): "
       "\"attachTerm u1 A $n -moduleBased top\""},
      {"an ignored command substitutes too", "puts [deleteInst u1]",
       "line 1: command substitution is not supported (brace a name that holds '['): \"puts [deleteInst u1]\""},
  };
  // The parse error and the stream error must match character for character.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = parseText(c.in);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().Msg, c.wantErr);
    auto streamed = streamText(c.in);
    ASSERT_FALSE(streamed.has_value());
    EXPECT_EQ(streamed.error().Msg, c.wantErr);
  }
}

std::string nestedCatch(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "catch {";
  s += "deleteNet n";
  for (int i = 0; i < depth; ++i) s += "}";
  return "addNet a\n" + s + "\n";
}

TEST(ParseTest, CatchNestingBound) {
  auto ok = parseText(nestedCatch(kMaxCatchDepth));
  ASSERT_TRUE(ok.has_value()) << ok.error().Msg;
  ASSERT_EQ(ok->size(), 2u);
  EXPECT_EQ((*ok)[1], "2 deleteNet optional mod= cell= inst= term= net=n raw=deleteNet n");

  // One level more fails, with the outermost catch's line in the message.
  auto deep = parseText(nestedCatch(kMaxCatchDepth + 1));
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(deep.error().Msg, "line 2: catch nested more than 32 deep");
  // The stream is given a depth far past the bound and must stop with the same line-2 message.
  auto streamed = streamText(nestedCatch(100000));
  ASSERT_FALSE(streamed.has_value());
  EXPECT_EQ(streamed.error().Msg, "line 2: catch nested more than 32 deep");
}

// The apply command reads scripts through Stream: whatever the order of the
// errors in a script, it must report the one that splitting the whole script
// and then parsing it would.
TEST(StreamTest, ErrorPrecedence) {
  struct Case {
    std::string name, in, wantErr;
  };
  const Case cases[] = {
      {"a splitting error after a parsing error wins", "addNet\naddNet ok\nputs {x\n", "line 3: unbalanced '{'"},
      {"the first parsing error wins over later ones", "addNet a\nbogus\naddNet\n",
       "line 2: unsupported ECO command \"bogus\""},
      {"a catch body error is a parsing error", "catch {puts \"x}\naddNet a b\nputs \"\n",
       "line 3: unterminated quoted word"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = parseText(c.in);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error().Msg, c.wantErr);
    auto streamed = streamText(c.in);
    ASSERT_FALSE(streamed.has_value());
    EXPECT_EQ(streamed.error().Msg, c.wantErr);
  }
  // Drain after the last operation finds nothing, and after a good prefix it
  // finds the first error of the rest.
  Stream s("addNet a\naddNet b c\nputs {\n");
  Op op;
  ASSERT_TRUE(s.Next(op).value());
  auto rest = s.Drain();
  ASSERT_FALSE(rest.has_value());
  EXPECT_EQ(rest.error().Msg, "line 3: unbalanced '{'");
  // SplitFailed is set because the script itself, not only a catch body, failed to split.
  EXPECT_TRUE(s.SplitFailed());
  // The comment line yields no operation, so after the one operation Drain finds nothing and
  // succeeds.
  Stream clean("addNet a\n# done\n");
  ASSERT_TRUE(clean.Next(op).value());
  EXPECT_TRUE(clean.Drain().has_value());
}

// Stream reads through the scanner's shortcut and reads catch bodies a
// command at a time; over scripts of ECO commands in all their forms, with
// errors anywhere, it must give exactly what Split and then Parse give.
TEST(StreamTest, SameAsSplitAndParse) {
  // The names cover braced, quoted and backslash-escaped words, empty words, a braced semicolon,
  // non-ASCII bytes and 70-byte words, inside and outside braces.
  const std::string names[] = {"u1",  "A",     "{q[26]}", "ECO_MUX_r_26", "{a b}", "\"a b\"", "a\\ b", "{}",
                               "\"\"", "{a;b}", "x\xc3\xa9", std::string(70, 'n'), "{" + std::string(70, 'b') + "}"};
  const std::string extras[] = {" -physical", " -loc {1 2}", " -pin A Z", " -Verbose", " -moduleBased top",
                                " -MODULEBASED {m 1}"};
  // Each breaks the command it is put in, or is harmless there.
  const std::string faults[] = {" -bogus",   " -",    " -\xe2\x84\xaa", " extra", " -moduleBased", " -pin A",
                                " -Cell X", " \"open", " {open", " -cell"};
  // A line feed is three of the nine endings; the rest are a semicolon, CRLF, a trailing comment,
  // a backslash continuation, a blank line and " ;\n".
  const std::string ends[] = {"\n", "\n", "\n", ";", "\r\n", "\n# note\n", " \\\n\n", "\n\n", " ;\n"};
  // The fixed seed makes every run build the same scripts, so any failure can be reproduced.
  std::mt19937 rng(5);
  auto pick = [&](const auto& from) -> const std::string& { return from[rng() % std::size(from)]; };
  // One time in three any name is drawn; otherwise one of the first four, so most commands stay
  // valid.
  auto name = [&]() -> const std::string& { return rng() % 3 == 0 ? pick(names) : names[rng() % 4]; };
  auto command = [&] {
    std::string c;
    switch (rng() % 9) {
      case 0: c = "attachTerm " + name() + " " + name() + " " + name(); break;
      case 1: c = "detachTerm " + name() + " " + name() + (rng() % 2 ? " " + name() : ""); break;
      case 2: c = "addNet " + name(); break;
      case 3: c = rng() % 2 ? "addInst -cell " + name() + " -inst " + name() : "AddInst -Inst " + name() + " -CELL B"; break;
      case 4: c = "deleteNet " + name(); break;
      case 5: c = "DELETEINST " + name(); break;
      case 6: c = rng() % 2 ? "refinePlace -eco true" : "puts {done}"; break;
      // Lower-cased through Unicode, the Kelvin sign is a 'k'.
      case 7: c = rng() % 2 ? "attachTerm u1 A n1 -moduleBased top" : "chec\xe2\x84\xaa" "Design -all"; break;
      // Case 8 takes the rest of the nine-way switch; one time in 30 it writes an unsupported
      // command.
      default: c = rng() % 30 ? "addNet n -moduleBased top" : "bogus a b"; break;
    }
    // One command in three gets a valid extra option, and one in 60 gets a fault.
    if (rng() % 3 == 0) c += pick(extras);
    if (rng() % 60 == 0) c += pick(faults);
    return c;
  };
  // good counts the rounds in which both paths read the whole script without error.
  int good = 0;
  // There are 3000 scripts of 0 to 24 commands each.
  for (int round = 0; round < 3000; round++) {
    std::string script;
    const int ncmds = static_cast<int>(rng() % 25);
    for (int k = 0; k < ncmds; k++) {
      // Cases 0 to 5 wrap commands in catch forms; the other eight of the 14 write a plain
      // command.
      switch (rng() % 14) {
        case 0: script += "catch { " + command() + " }"; break;
        case 1: script += "catch {" + command() + "; " + command() + "\n  " + command() + "}"; break;
        case 2: script += "catch \"" + command() + "\""; break;
        case 3: script += "catch { catch { " + command() + " } ; " + command() + " }"; break;
        case 4:
          // Nine times in ten the catch body is empty; otherwise it is a body that fails to parse
          // or split, followed by a command on the same line.
          if (rng() % 10 != 0) {
            script += "catch {}";
          } else {
            // A body that fails to split, after a command that fails to parse.
            const std::string bodies[] = {"puts \"x", "addNet\nrefinePlace; puts \"x", "catch {addNet} ; puts {} ; puts \"x ;",
                                          "addNet a b"};
            script += "catch {" + pick(bodies) + "} ; " + command();
          }
          break;
        // One time in 30 this is a bare catch, a parsing error.
        case 5: script += rng() % 30 ? "CATCH {refinePlace}" : "catch"; break;
        default: script += command(); break;
      }
      script += pick(ends);
    }
    // One script in 20 ends in an unterminated brace or quote, a splitting error that must outrank
    // every earlier parsing error.
    if (rng() % 20 == 0) script += rng() % 2 ? "puts {" : "x \"y";
    SCOPED_TRACE(testing::PrintToString(script));
    auto want = parseText(script);
    auto got = streamText(script);
    // On a mismatch the message shown is the error from whichever path failed.
    ASSERT_EQ(got.has_value(), want.has_value()) << (want ? got.error().Msg : want.error().Msg);
    if (want) {
      ASSERT_EQ(*got, *want);
      good++;
    } else {
      // When both fail, the message must be identical, not only the fact of failing.
      ASSERT_EQ(got.error().Msg, want.error().Msg);
    }
  }
  // Most scripts must read through, or the shortcut is hardly tried.
  EXPECT_GT(good, 1500);
}

}  // namespace
}  // namespace eco
