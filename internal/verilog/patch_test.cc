/*
 * Tests for the patch writer: the line helpers, one-line instance text, applyEdits on hand-made
 * edits, WritePatched on small netlists, and a randomized property check. Most tests go through
 * edited, which parses a source, takes a Baseline of the parsed design and only then changes it,
 * and patchText, which runs WritePatched into a temporary file and reads the file back with its
 * statistics. Expected texts are built from the source by splicing, so each check compares whole
 * files byte for byte. The property test compares each patch with a whole-file rewrite of the same
 * design, read back through the parser.
 */
#include "internal/verilog/patch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"
#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace verilog {
namespace {

using tarsil::text::Format;

// A parse failure is reported with the source text, and an empty Design is returned so that the
// calling test goes on and fails on its own checks rather than stopping here.
Design mustParse(const std::string& src) {
  auto d = ParseSource("t.v", src);
  EXPECT_TRUE(d) << (d ? "" : d.error().Msg) << "\n" << src;
  if (!d) return Design();
  return std::move(*d);
}

// The directory is made once per process, through the static local, and its name holds the process
// id so that test processes running at once never write the same file; the same name always gives
// the same path, so a later write replaces an earlier one.
std::string tempPath(const std::string& name) {
  static const std::string dir = [] {
    std::string d = testing::TempDir() + "kelvane_patch_" + std::to_string(getpid());
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir + "/" + name;
}

// patchText runs WritePatched and returns the file and the statistics.
std::pair<std::string, PatchStats> patchText(const Baseline& orig, const Design& work,
                                             const std::vector<std::string>& header = {"hdr"}) {
  // Every call writes the same file, so its text must be read back before the next patchText.
  std::string path = tempPath("out.v");
  auto st = WritePatched(path, orig, work, header);
  EXPECT_TRUE(st.has_value()) << st.error().Msg;
  auto text = tarsil::text::ReadFile(path);
  EXPECT_TRUE(text.has_value());
  // When writing or reading fails, the failure is already recorded above, and an empty text and
  // zeroed stats come back so that the caller's comparisons fail too.
  return {text.value_or(""), st.value_or(PatchStats{})};
}

// edited parses src, takes its baseline, and runs edit on the parsed design,
// which then differs from its baseline as an ECO would leave it.
template <class F>
std::pair<Baseline, Design> edited(const std::string& src, F edit) {
  // The baseline must be taken between the parse and the edit: it records the declaration slots,
  // removals and instance records as they were, and the patch is worked out against that.
  Design work = mustParse(src);
  Baseline orig(work);
  edit(work);
  return {std::move(orig), std::move(work)};
}

// The instance has no pins, so the patch writes it with an empty connection list.
Inst newInst(std::string cell, std::string name) {
  Inst in;
  in.Cell = Str(cell);
  in.Name = Str(name);
  return in;
}

// lineEnd takes at most one empty line after the line it ends, which the cases below show with two
// empty lines after "ef".
TEST(PatchLines, StartAndEnd) {
  const std::string src = "ab\ncd\n\nef\n\n\ngh";
  struct Case {
    size_t off, start, end;
  };
  // The case at offset 4 traces as follows: lineStart goes back to 3, just past the newline at 2;
  // lineEnd goes forward to the newline at 5, steps past it to 6, and because byte 6 is another
  // newline it ends at 7.
  const Case cases[] = {
      {0, 0, 3},    // "ab\n"
      {4, 3, 7},    // "cd\n" takes the empty line after it
      {6, 6, 7},    // the empty line itself
      {8, 7, 11},   // "ef\n" takes one of the two empty lines
      {13, 12, 14},  // the last line, without a newline
      {99, 12, 14},  // clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.off);
    EXPECT_EQ(lineStart(src, c.off), c.start);
    EXPECT_EQ(lineEnd(src, c.off), c.end);
  }
}

TEST(PatchLines, OneLineInst) {
  Inst in = newInst("AND2", "u1");
  EXPECT_EQ(oneLineInst(in), "AND2 u1 ();");
  // The pins cover a named pin with a net, a named pin left empty, a positional connection and an
  // escaped net, each written its own way.
  in.Pins.push_back(PinConn{.Pin = Str("A"), .Net = Str("a")});
  in.Pins.push_back(PinConn{.Pin = Str("B"), .Net = Str()});
  in.Pins.push_back(PinConn{.Pin = Str(), .Net = Str("{x,y[1]}")});
  in.Pins.push_back(PinConn{.Pin = Str("Z"), .Net = Str("\\e[1]")});
  // The escaped net keeps a blank after it, because an escaped Verilog identifier ends only at
  // white space; without the blank the closing parenthesis would belong to the name.
  EXPECT_EQ(oneLineInst(in), "AND2 u1 (.A(a), .B(), {x,y[1]}, .Z(\\e[1] ));");
  Inst esc = newInst("\\cell$1", "\\u[3]");
  // Escaped cell and instance names end with a blank as well, which is why two blanks stand
  // between them.
  EXPECT_EQ(oneLineInst(esc), "\\cell$1  \\u[3]  ();");
}

TEST(PatchEdits, Apply) {
  const std::string src = "0123456789\nabc\n";
  struct Case {
    std::string name;
    std::vector<Edit> edits;
    std::string want, wantErr;
    int regions = 0, added = 0, removed = 0;
  };
  // Stats count edits, newlines in the new texts and newlines in the replaced ranges. In the
  // second case, "XY\nZ" adds one newline and deleting "abc\n" removes one.
  const Case cases[] = {
      {"no edits", {}, src, "", 0, 0, 0},
      {"replace, insert and delete in any order",
       {{11, 15, ""}, {2, 4, "XY\nZ"}, {0, 0, "<"}},
       "<01XY\nZ456789\n", "", 3, 1, 1},
      {"an insertion goes before a deletion at the same offset", {{3, 5, ""}, {3, 3, "ins"}}, "012ins56789\nabc\n", "",
       2, 0, 0},
      {"equal insertions keep their order", {{1, 1, "a"}, {1, 1, "b"}}, "0ab123456789\nabc\n", "", 2, 0, 0},
      {"equal insertions apart keep their order", {{1, 1, "a"}, {5, 5, "x"}, {1, 1, "b"}, {0, 0, "<"}},
       "<0ab1234x56789\nabc\n", "", 4, 0, 0},
      {"overlap", {{2, 6, ""}, {5, 7, "x"}}, "", "overlapping or out of range edit at 5"},
      {"end before start", {{6, 5, ""}}, "", "overlapping or out of range edit at 6"},
      {"past the end", {{10, 16, ""}}, "", "overlapping or out of range edit at 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = applyEdits(src, c.edits);
    if (!c.wantErr.empty()) {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error().Msg, c.wantErr);
      continue;
    }
    ASSERT_TRUE(got.has_value()) << got.error().Msg;
    EXPECT_EQ(got->Text, c.want);
    EXPECT_EQ(got->Stats.Regions, c.regions);
    EXPECT_EQ(got->Stats.Added, c.added);
    EXPECT_EQ(got->Stats.Removed, c.removed);
    EXPECT_TRUE(got->Stats.Fallback.empty());
  }
}

// The layout is varied on purpose: a header with a trailing comment, a line comment inside a
// connection list, two instances in one statement, a statement over three lines, empty lines, and
// a block comment before the first statement.
const char kNetlist[] = R"(// top of file
module top (a, y);  // the header
  input a;
  output y;
  wire n1, n2;
  /* a block
     comment */
  BUF u1 (.A(a),    // first pin
          .Z(n1));
  BUF u2 (.A(n1), .Z(n2)), u3 (.A(n2), .Z());

  INV u4 (.A(n2),
    .ZN(y)
  );

  // the end
endmodule
)";

// With no edit made, the patch must reproduce the input exactly and count no regions.
TEST(WritePatched, NoEffectIsTheInput) {
  auto [orig, work] = edited(kNetlist, [](Design&) {});
  auto [text, st] = patchText(orig, work);
  EXPECT_EQ(text, kNetlist);
  EXPECT_EQ(st.Regions, 0);
  EXPECT_TRUE(st.Fallback.empty());
}

TEST(WritePatched, Reconnect) {
  auto [orig, work] = edited(kNetlist, [](Design& d) { d.Module("top")->Inst("u1")->SetConn("A", "n2"); });
  auto [text, st] = patchText(orig, work);
  std::string want = kNetlist;
  // find gives the dot of ".A(a)", and three bytes on stands the net a, which is the connection's
  // span, the only bytes the patch replaces.
  want.replace(want.find(".A(a)") + 3, 1, "n2");
  EXPECT_EQ(text, want);
  EXPECT_EQ(st.Regions, 1);
  EXPECT_EQ(st.Added, 0);
  EXPECT_EQ(st.Removed, 0);
}

// Instances of more connections than the baseline's byte a record holds,
// and one deleted before the baseline was taken: the connections of every
// later instance are still found where they are.
TEST(WritePatched, WideInstances) {
  // Each generated instance connects every pin to a, so every connection's net is the source text
  // at its span.
  auto wide = [](const std::string& name, int pins) {
    std::string t = "  W " + name + " (";
    for (int i = 0; i < pins; ++i) t += (i > 0 ? ", .P" : ".P") + std::to_string(i) + "(a)";
    return t + ");\n";
  };
  // u0 has 200 connections and u1 has 127; neither fits below the byte's kWide mark, so both
  // counts go to the wide list. u2 has 126, which fits in the byte itself.
  const std::string src = "module top (a);\n  input a;\n  wire n2;\n" + wide("u0", 200) + wide("u1", 127) +
                          wide("u2", 126) + "  BUF u3 (.A(a), .Z());\n  BUF u4 (.A(a), .Z(n2));\nendmodule\n";
  Design work = mustParse(src);
  Module& m = *work.Module("top");
  // u3 is deleted before the baseline is taken, so its record is there but not live; its two
  // connections must still be counted for the later records to line up.
  ASSERT_TRUE(m.DeleteInst("u3"));
  Baseline orig(work);
  m.Inst("u1")->SetConn("P126", "n2");
  m.Inst("u2")->SetConn("P0", "n2");
  m.Inst("u4")->SetConn("A", "n2");
  auto [text, st] = patchText(orig, work);
  std::string want = src;
  for (auto [inst, conn] : std::vector<std::pair<std::string, std::string>>{
           {"u1 (", ".P126(a)"}, {"u2 (", ".P0(a)"}, {"u4 (", ".A(a)"}}) {
    size_t at = want.find(conn, want.find(inst));
    // The replaced byte is the a just before the closing parenthesis of each listed connection.
    want.replace(at + conn.size() - 2, 1, "n2");
  }
  EXPECT_TRUE(st.Fallback.empty()) << st.Fallback;
  // There are three connection edits and nothing else: no statement was deleted after the baseline
  // and no net or instance was added.
  EXPECT_EQ(st.Regions, 3);
  EXPECT_EQ(text, want);
}

TEST(WritePatched, AddNetAndInstance) {
  auto [orig, work] = edited(kNetlist, [](Design& d) {
    Module& m = *d.Module("top");
    ASSERT_TRUE(m.AddNet("n9"));
    auto in = m.AddInst(newInst("BUF", "u9"));
    ASSERT_TRUE(in);
    (*in)->SetConn("A", "n1");
    (*in)->SetConn("Z", "n9");
  });
  auto [text, st] = patchText(orig, work);
  std::string want = kNetlist;
  // u1 is the first statement of the body and has its line to itself, so the block goes at the
  // start of that line.
  want.insert(want.find("  BUF u1"), "   // kelvane ECO\n   wire n9;\n   BUF u9 (.A(n1), .Z(n9));\n");
  EXPECT_EQ(text, want);
  EXPECT_EQ(st.Regions, 1);
  // Three lines are added: the marker, the new wire and the new instance. The single region is the
  // block's one insertion.
  EXPECT_EQ(st.Added, 3);
  EXPECT_EQ(st.Removed, 0);
}

// A block of hundreds of kilobytes comes out whole and in order, with its
// lines counted, whether written to a file or applied to a string.
TEST(WritePatched, LargeBlock) {
  constexpr int kNew = 3000;
  auto [orig, work] = edited(kNetlist, [](Design& d) {
    Module& m = *d.Module("top");
    // odd[1] is not a plain identifier, and no net odd is declared, so it is written escaped both
    // in its declaration and in e0's connection.
    ASSERT_TRUE(m.AddNet("odd[1]"));
    for (int i = 0; i < kNew; ++i) {
      std::string k = std::to_string(i);
      ASSERT_TRUE(m.AddNet("eco_net_with_a_long_name_" + k));
      auto in = m.AddInst(newInst("BUF", "eco_buffer_with_a_long_name_" + k));
      ASSERT_TRUE(in);
      (*in)->SetConn("A", i == 0 ? "odd[1]" : "n1");
      (*in)->SetConn("Z", "eco_net_with_a_long_name_" + k);
    }
  });
  std::string block = "   // kelvane ECO\n   wire \\odd[1] ;\n";
  for (int i = 0; i < kNew; ++i) block += "   wire eco_net_with_a_long_name_" + std::to_string(i) + ";\n";
  for (int i = 0; i < kNew; ++i) {
    std::string k = std::to_string(i);
    block += "   BUF eco_buffer_with_a_long_name_" + k + " (.A(" + (i == 0 ? "\\odd[1] " : "n1") +
             "), .Z(eco_net_with_a_long_name_" + k + "));\n";
  }
  // The block must be several times the writer's 64 KiB piece, so that it reaches the sink in more
  // than one piece.
  ASSERT_GT(block.size(), size_t{200} << 10);
  std::string want = kNetlist;
  want.insert(want.find("  BUF u1"), block);
  auto [text, st] = patchText(orig, work);
  EXPECT_EQ(text, want);
  EXPECT_EQ(st.Regions, 1);
  // Two of the added lines are the marker and the escaped wire; each new index adds one wire line
  // and one instance line.
  EXPECT_EQ(st.Added, 2 + 2 * kNew);
  auto edits = patchEdits(orig, work);
  ASSERT_TRUE(edits);
  // Applying the same edits to a string must give the same text and the same count as writing them
  // to a file.
  auto again = applyEdits(orig.Text(), *edits);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text, want);
  EXPECT_EQ(again->Stats.Added, 2 + 2 * kNew);
}

// A module large enough to gather its block apart from the look at its
// connections: a connection moved to a new net that must be escaped is
// written escaped, and the block comes out whole and in order.
TEST(WritePatched, LargeModule) {
  // There are enough instances that the module's connection edits run into the thousands of bytes
  // apart, so the block is gathered separately from the pass over the connections.
  constexpr int kInsts = 70000;
  std::string src = "module top (a);\n  input a;\n  wire n0;\n";
  for (int i = 0; i < kInsts; ++i) src += Format("  BUF u%d (.A(a), .Z(n0));\n", i);
  src += "endmodule\n";
  auto [orig, work] = edited(src, [](Design& d) {
    Module& m = *d.Module("top");
    ASSERT_TRUE(m.AddNet("w[1]"));
    ASSERT_TRUE(m.AddNet("p9"));
    m.Inst("u5")->SetConn("A", "w[1]");
    m.Inst("u60000")->SetConn("Z", "p9");
    // An empty net gives ".A()": the replacement text is empty and its range is the old net a.
    m.Inst("u69999")->SetConn("A", "");
    // u7 has its line to itself, so deleting it takes the whole line.
    ASSERT_TRUE(m.DeleteInst("u7"));
    for (int i = 0; i < 3; ++i) {
      auto in = m.AddInst(newInst("INV", Format("e%d", i)));
      ASSERT_TRUE(in);
      (*in)->SetConn("A", i == 1 ? "w[1]" : "a");
    }
  });
  std::string want = src;
  auto swap = [&](const std::string& from, const std::string& to) {
    size_t at = want.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    want.replace(at, from.size(), to);
  };
  swap("  BUF u7 (.A(a), .Z(n0));\n", "");
  swap("BUF u5 (.A(a)", "BUF u5 (.A(\\w[1] )");
  swap("BUF u60000 (.A(a), .Z(n0))", "BUF u60000 (.A(a), .Z(p9))");
  swap("BUF u69999 (.A(a)", "BUF u69999 (.A()");
  // The block goes before u0, the first statement. Its nets come first, in the order they were
  // added, then the new instances in creation order.
  swap("  BUF u0 ", "   // kelvane ECO\n   wire \\w[1] ;\n   wire p9;\n   INV e0 (.A(a));\n"
                   "   INV e1 (.A(\\w[1] ));\n   INV e2 (.A(a));\n  BUF u0 ");
  auto [text, st] = patchText(orig, work);
  // Megabytes apart: the first difference, not a diff of the whole.
  auto diff = std::mismatch(text.begin(), text.end(), want.begin(), want.end());
  size_t at = static_cast<size_t>(diff.first - text.begin());
  EXPECT_TRUE(text == want) << "first difference at byte " << at << ": got \""
                            << text.substr(lineStart(text, at), 80) << "\", want \""
                            << want.substr(lineStart(want, at), 80) << "\"";
  EXPECT_TRUE(st.Fallback.empty()) << st.Fallback;
  // There are five regions: three connection edits, the deletion of u7, and the block.
  EXPECT_EQ(st.Regions, 5);
}

TEST(WritePatched, DeleteStatements) {
  auto [orig, work] = edited(kNetlist, [](Design& d) {
    Module& m = *d.Module("top");
    ASSERT_TRUE(m.DeleteInst("u4"));
    ASSERT_TRUE(m.DeleteInst("u1"));
  });
  auto [text, st] = patchText(orig, work);
  std::string want = kNetlist;
  // u4's three lines and the empty line after them; u1's two lines.
  want.erase(want.find("  INV u4"), std::string("  INV u4 (.A(n2),\n    .ZN(y)\n  );\n\n").size());
  want.erase(want.find("  BUF u1"), std::string("  BUF u1 (.A(a),    // first pin\n          .Z(n1));\n").size());
  EXPECT_EQ(text, want);
  EXPECT_EQ(st.Regions, 2);
  EXPECT_EQ(st.Added, 0);
  // Six newlines are removed: four with u4 and its following empty line, two with u1's two lines.
  EXPECT_EQ(st.Removed, 6);
}

TEST(WritePatched, DeleteDroppedModule) {
  const std::string src = "module a (x);\n  input x;\nendmodule\n\nmodule top (y); // t\n  output y;\n  a ua (.x(y));\nendmodule\n";
  // Module a is dropped, so its whole text goes, as does the empty line after endmodule.
  auto [orig, work] = edited(src, [](Design& d) { d.Modules.erase(d.Modules.begin()); });
  auto [text, st] = patchText(orig, work);
  EXPECT_EQ(text, "module top (y); // t\n  output y;\n  a ua (.x(y));\nendmodule\n");
  EXPECT_EQ(st.Regions, 1);
  // The four removed newlines are a's three lines and the empty line after it.
  EXPECT_EQ(st.Removed, 4);
}

TEST(WritePatched, Fallbacks) {
  struct Case {
    std::string name, src;
    std::function<void(Design&)> edit;
    std::string want;
  };
  // One statement holds both u1 and u2, and u1's Z pin is written empty, so it has no source span;
  // the module also has an assignment for the assignment cases.
  const std::string two = "module top (a);\n  input a;\n  wire w;\n  assign w = a;\n  BUF u1 (.A(a), .Z()), u2 (.A(a), .Z(w));\nendmodule\n";
  const Case cases[] = {
      {"one of two instances of a statement", two, [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u1")); },
       "statement BUF partially removed"},
      {"a pin written empty gets a net", two, [](Design& d) { d.Module("top")->Inst("u1")->SetConn("Z", "w"); },
       "instance u1 pin Z has no source span"},
      {"a pin the instance did not list", two, [](Design& d) { d.Module("top")->Inst("u2")->SetConn("EN", "a"); },
       "instance u2 has a different pin count"},
      {"pins in another order", two,
       [](Design& d) { std::swap(d.Module("top")->Inst("u2")->Pins[0], d.Module("top")->Inst("u2")->Pins[1]); },
       "instance u2 has a different pin order"},
      {"a port more", two, [](Design& d) { d.Module("top")->Ports.push_back(Str("b")); },
       "module top has a different port list"},
      {"an assignment less", two, [](Design& d) { d.Module("top")->Assigns.clear(); },
       "module top has a different number of assign statements"},
      {"an assignment changed", two, [](Design& d) { d.Module("top")->Assigns[0].Rhs = Str("~a"); },
       "module top changed an assign statement"},
      {"a new module", two,
       [](Design& d) {
         auto m = std::make_shared<Module>();
         m->Name = Str("extra");
         d.Modules.push_back(m);
       },
       "module extra is new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [orig, work] = edited(c.src, c.edit);
    // The header's second entry holds a newline; the check below shows each of its lines written
    // as its own comment line.
    auto [text, st] = patchText(orig, work, {"first", "second\nthird"});
    EXPECT_EQ(st.Fallback, c.want);
    // With a fallback reason, the counts stay zero even though the file is written whole.
    EXPECT_EQ(st.Regions, 0);
    EXPECT_EQ(st.Added, 0);
    EXPECT_EQ(st.Removed, 0);
    std::string whole;
    Write(whole, work, {"first", "second\nthird"});
    EXPECT_EQ(text, whole);
    EXPECT_EQ(text.substr(0, 30), "// first\n// second\n// third\nmo");
  }

  Design other = mustParse(two);
  // A baseline of an empty design has no source text, and that is the first thing edits rejects.
  auto [t1, s1] = patchText(Baseline(Design()), other);
  EXPECT_EQ(s1.Fallback, "original source text is not available");

  // A module the baseline knew under the name of a module of the design,
  // but another module: the design holds a module the source does not.
  Design replaced = mustParse(two);
  Baseline before(replaced);
  auto fresh = std::make_shared<Module>();
  fresh->Name = Str("top");
  replaced.Modules[0] = fresh;
  auto [t3, s3] = patchText(before, replaced);
  // The name matches a baseline module, but the module object differs from the one the baseline
  // kept, so it is treated as new.
  EXPECT_EQ(s3.Fallback, "module top is new");

  Design work = mustParse(two);
  auto ghost = std::make_shared<Module>();
  ghost->Name = Str("ghost");
  // ghost was never parsed, so it has no span; once it leaves the design, deleting it from the
  // text has nothing to go on.
  work.Modules.push_back(ghost);
  Baseline orig(work);
  work.Modules.pop_back();
  auto [t2, s2] = patchText(orig, work);
  EXPECT_EQ(s2.Fallback, "module ghost has no source span");
}

// Text that must stay never goes with a deleted statement or module, and
// the marked block never lands outside the module or inside a comment.
TEST(WritePatched, SharedLines) {
  struct Case {
    std::string name, src;
    std::function<void(Design&)> edit;
    std::string want;
  };
  // addOne adds a net and a pinless instance, so the patch needs only a block, placed before the
  // first statement or endmodule.
  auto addOne = [](Design& d) {
    Module& m = *d.Module("top");
    ASSERT_TRUE(m.AddNet("e1"));
    ASSERT_TRUE(m.AddInst(newInst("BUF", "ex")));
  };
  // Each case ends by parsing the patched text again, so every expected text must also be valid
  // Verilog.
  const Case cases[] = {
      {"a statement sharing its line with one that stays",
       "module top (a);\n  input a;\n  BUF u1 (.A(a)); BUF u2 (.A(a));\nendmodule\n",
       [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u1")); },
       "module top (a);\n  input a;\n  BUF u2 (.A(a));\nendmodule\n"},
      {"the second statement of a shared line",
       "module top (a);\n  input a;\n  BUF u1 (.A(a)); BUF u2 (.A(a)); // note\nendmodule\n",
       [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u2")); },
       "module top (a);\n  input a;\n  BUF u1 (.A(a)); // note\nendmodule\n"},
      {"two statements of one line go together",
       "module top (a);\n  input a;\n  BUF u1 (.A(a)); BUF u2 (.A(a));\n\n  BUF u3 (.A(a));\nendmodule\n",
       [](Design& d) {
         // u1 and u2 stand one blank apart on one line, so they form one run; that run has the
         // line to itself, so the line goes, with the empty line after it.
         ASSERT_TRUE(d.Module("top")->DeleteInst("u1"));
         ASSERT_TRUE(d.Module("top")->DeleteInst("u2"));
       },
       "module top (a);\n  input a;\n  BUF u3 (.A(a));\nendmodule\n"},
      {"a statement after a block comment's end",
       "module top (a);\n  input a;\n  /* old\n  */ BUF u1 (.A(a));\n  BUF u2 (.A(a));\nendmodule\n",
       [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u1")); },
       "module top (a);\n  input a;\n  /* old\n  */ \n  BUF u2 (.A(a));\nendmodule\n"},
      {"a statement before a block comment's start",
       "module top (a);\n  input a;\n  BUF u1 (.A(a)); /* keep\n  this */\nendmodule\n",
       [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u1")); },
       "module top (a);\n  input a;\n  /* keep\n  this */\nendmodule\n"},
      {"the block after a header on the first statement's line",
       "module top (a); BUF u1 (.A(a));\n  input a;\nendmodule\n", addOne,
       "module top (a); \n   // kelvane ECO\n   wire e1;\n   BUF ex ();\nBUF u1 (.A(a));\n  input a;\nendmodule\n"},
      {"the block after a block comment ending on the first statement's line",
       "module top (a);\n  input a;\n  /* c\n  */ BUF u1 (.A(a));\nendmodule\n", addOne,
       "module top (a);\n  input a;\n  /* c\n  */ \n   // kelvane ECO\n   wire e1;\n   BUF ex ();\nBUF u1 (.A(a));\nendmodule\n"},
      {"the block of a module without instances, on endmodule's line",
       "module top (a); input a; endmodule\n", addOne,
       "module top (a); input a; \n   // kelvane ECO\n   wire e1;\n   BUF ex ();\nendmodule\n"},
      {"statements deleted from a body written on one line",
       "module top (a); input a; BUF u1 (.A(a)); BUF u2 (.A(a));  BUF u3 (.A(a)); BUF u4 (.A(a)); endmodule\n",
       [](Design& d) {
         // u2 and u4 have u3 between them, so they are two deletions; each takes its statement and
         // the blanks after it, leaving the rest of the line as it was.
         ASSERT_TRUE(d.Module("top")->DeleteInst("u2"));
         ASSERT_TRUE(d.Module("top")->DeleteInst("u4"));
       },
       "module top (a); input a; BUF u1 (.A(a)); BUF u3 (.A(a)); endmodule\n"},
      {"a statement alone on its line after blanks, in a file of CR LF lines",
       "module top (a);\r\n input a;\r\n \t BUF u1 (.A(a));\r\n BUF u2 (.A(a));\r\nendmodule\r\n",
       [](Design& d) { ASSERT_TRUE(d.Module("top")->DeleteInst("u1")); },
       "module top (a);\r\n input a;\r\n BUF u2 (.A(a));\r\nendmodule\r\n"},
      {"a module sharing a line with the next one",
       "module a (x); input x; endmodule module top (y); output y;\nendmodule\n",
       [](Design& d) { d.Modules.erase(d.Modules.begin()); }, "module top (y); output y;\nendmodule\n"},
      {"an instance deleted and added again under its name",
       "module top (a);\n  input a;\n  wire w;\n  BUF u1 (.A(a), .Z(w));\n  BUF u2 (.A(w));\nendmodule\n",
       [](Design& d) {
         Module& m = *d.Module("top");
         ASSERT_TRUE(m.DeleteInst("u1"));
         // The new u1 is another record, made by the program, so the old statement is deleted and
         // the new instance goes in the block. The block's insertion and the deletion start at the
         // same offset, and the insertion is applied first.
         auto in = m.AddInst(newInst("INV", "u1"));
         ASSERT_TRUE(in);
         (*in)->SetConn("A", "a");
         (*in)->SetConn("Z", "w");
       },
       "module top (a);\n  input a;\n  wire w;\n   // kelvane ECO\n   INV u1 (.A(a), .Z(w));\n  BUF u2 (.A(w));\nendmodule\n"},
      {"a new net that is not an identifier is escaped where it is declared and used",
       "module top (a);\n  input a;\n  BUF u1 (.A(a), .Z());\n  BUF u2 (.A(a));\nendmodule\n",
       [](Design& d) {
         Module& m = *d.Module("top");
         ASSERT_TRUE(m.AddNet("w[1]"));
         // The connection to the new net is written escaped too, so it reads back as that net and
         // not as a bit of an array w.
         m.Inst("u2")->SetConn("A", "w[1]");
       },
       "module top (a);\n  input a;\n   // kelvane ECO\n   wire \\w[1] ;\n  BUF u1 (.A(a), .Z());\n  BUF u2 (.A(\\w[1] ));\n"
       "endmodule\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [orig, work] = edited(c.src, c.edit);
    auto [text, st] = patchText(orig, work);
    EXPECT_TRUE(st.Fallback.empty()) << st.Fallback;
    EXPECT_EQ(text, c.want);
    // The patched text must parse again, beyond matching the expected text.
    mustParse(text);
  }
}

TEST(WritePatched, WriteErrors) {
  auto [orig, work] = edited(kNetlist, [](Design&) {});
  // The directory does not exist, so creating the patch file fails, and that error is returned as
  // it is.
  auto st = WritePatched(tempPath("missing/dir/out.v"), orig, work, {});
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Msg, "open " + tempPath("missing/dir/out.v") + ": No such file or directory");
  // Without source text the patch falls back to the whole-file writer, whose error at the same
  // path is the result.
  auto fb = WritePatched(tempPath("missing/dir/out.v"), Baseline(Design()), work, {});
  ASSERT_FALSE(fb.has_value());
  EXPECT_EQ(fb.error().Msg, "open " + tempPath("missing/dir/out.v") + ": No such file or directory");
}

// ---- Property: many random edits of varied netlists.

struct gen {
  std::mt19937 rng;
  // The value is rng() modulo n; with a fixed seed the sequence of netlists and edits repeats from
  // run to run.
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  // Escaped names end with a blank, as the parser needs; about one name in seven is escaped.
  std::string instName(int i) { return chance(15) ? Format("\\u%d[%d] ", i, pick(4)) : Format("u%d", i); }

  // module writes one module with varied layout: multi-instance and
  // multi-line statements, comments of both kinds, escaped names, positional
  // and empty connections, statements that share lines, assignments.
  std::string module(const std::string& name, const std::vector<std::string>& subs, int& counter) {
    std::string s;
    int nets = 4 + pick(6);
    int stmts = 2 + pick(8);
    // A statement on the header's line exercises the case where the block starts a new line right
    // after the header.
    bool headerShared = chance(15);
    s += Format("module %s (p0, p1, p2);", name);
    s += headerShared ? " " : "\n";
    // counter is shared across all modules, so instance names are unique in the netlist.
    if (headerShared) s += Format("BUF u%d (.A(p0), .Z(p1));\n", counter++);
    s += "  input p0;\n  output p1;\n  inout p2;\n";
    s += "  wire ";
    for (int i = 0; i < nets; ++i) s += Format("%sn%d", i ? ", " : "", i);
    s += ";\n  wire [3:0] bus;\n";
    if (chance(40)) s += "  assign n0 = p0;\n";
    if (chance(30)) s += "  assign impl = n1 & p0;\n";
    for (int k = 0; k < stmts; ++k) {
      if (chance(15)) s += "  // a comment line\n";
      if (chance(10)) s += "  /* block\n     comment */";
      if (chance(15)) s += "\n";
      std::string cell = !subs.empty() && chance(20) ? subs[pick(static_cast<int>(subs.size()))] : "BUF";
      int count = chance(20) ? 2 : 1;
      s += "  " + cell + " ";
      for (int j = 0; j < count; ++j) {
        if (j) s += ", ";
        s += instName(counter++) + "(";
        if (cell != "BUF") {
          s += Format(".p0(n%d), .p1(), .p2(p2)", pick(nets));
        } else if (chance(15)) {
          s += Format("n%d, bus[%d]", pick(nets), pick(4));
        } else {
          s += Format(".A(%s),", chance(10) ? "1'b0" : Format("n%d", pick(nets)));
          s += chance(30) ? "\n    " : " ";
          s += chance(15) ? ".Z()" : Format(".Z(%s)", chance(20) ? Format("bus[%d]", pick(4)) : Format("n%d", pick(nets)));
        }
        s += ")";
      }
      s += ";";
      // A trailing blank with no newline makes the next statement share the line; the trailing
      // comment tests trailClean.
      s += chance(15) ? " " : chance(10) ? "  // trailing\n" : "\n";
    }
    // endmodule written after a blank can share a line with the last statement.
    s += chance(10) ? " endmodule\n" : "\nendmodule\n";
    return s;
  }

  std::string netlist() {
    int counter = 0;
    std::string s = chance(50) ? "// generated\n" : "";
    std::vector<std::string> subs;
    int mods = 1 + pick(3);
    // Submodules come first and top last, so dropping the first module never drops top.
    for (int i = 0; i + 1 < mods; ++i) {
      std::string name = Format("sub%d", i);
      s += module(name, {}, counter);
      s += chance(50) ? "\n" : "";
      subs.push_back(name);
    }
    s += module("top", subs, counter);
    return s;
  }

  // edit makes random ECO-like changes, keeping to what the whole-file
  // writer writes faithfully (plain or escaped new names).
  void edit(Design& d) {
    int fresh = 0;
    for (auto& mp : d.Modules) {
      Module& m = *mp;
      // The snapshot is taken before this module's edits, so it may hold instances deleted later
      // in the loop; the Live checks skip them.
      std::vector<Inst*> insts(m.Insts.begin(), m.Insts.end());
      std::vector<std::string> nets;
      for (const Decl& dc : m.Decls) {
        for (const Str& n : dc.Names) nets.push_back(n.str());
      }
      int ops = pick(6);
      for (int k = 0; k < ops; ++k) {
        switch (pick(6)) {
          case 0:
          case 1: {
            if (insts.empty()) break;
            Inst* in = insts[pick(static_cast<int>(insts.size()))];
            if (!in->Live() || in->Pins.empty()) break;
            PinConn& c = in->Pins[pick(static_cast<int>(in->Pins.size()))];
            // Empty connections and positional ones are skipped: an empty one has no span and
            // always falls back.
            if (c.Pin.empty() || c.Net.empty()) break;
            in->SetConn(c.Pin, chance(20) ? "" : nets[pick(static_cast<int>(nets.size()))]);
            break;
          }
          case 2: {
            if (insts.empty()) break;
            Inst* in = insts[pick(static_cast<int>(insts.size()))];
            if (!in->Live()) break;
            // Whole statements, mostly: a partial one only falls back.
            const Stmt& st = m.Stmts[in->Stmt];
            for (Inst* member : st.Insts) {
              if (member->Live() && (member == in || !chance(10))) (void)m.DeleteInst(member->Name.str());
            }
            break;
          }
          case 3: {
            // One new name in five is escaped already and written as it stands; plain names take
            // the plain path.
            std::string name = chance(20) ? Format("\\new%d[0]", fresh++) : Format("new%d", fresh++);
            if (m.AddNet(name)) nets.push_back(name);
            break;
          }
          case 4: {
            auto in = m.AddInst(newInst(chance(50) ? "BUF" : "\\odd$cell", Format("eco%d", fresh++)));
            if (!in) break;
            (*in)->SetConn("A", nets[pick(static_cast<int>(nets.size()))]);
            if (chance(50)) (*in)->SetConn("Z", nets[pick(static_cast<int>(nets.size()))]);
            break;
          }
          default: {
            // Deleted and added again under the same name.
            if (insts.empty()) break;
            Inst* in = insts[pick(static_cast<int>(insts.size()))];
            // Only single-instance statements qualify, so deleting the instance always removes its
            // whole statement.
            if (!in->Live() || m.Stmts[in->Stmt].Insts.size() != 1) break;
            std::string name = in->Name.str();
            (void)m.DeleteInst(name);
            auto again = m.AddInst(newInst("INV", name));
            if (again) (*again)->SetConn("A", nets[pick(static_cast<int>(nets.size()))]);
            break;
          }
        }
      }
    }
    // Dropping the first module exercises deleting a module's text.
    if (d.Modules.size() > 1 && chance(30)) d.Modules.erase(d.Modules.begin());
  }
};

// canon describes a module as a reader sees it; declared names as a set,
// instances by name, since a patch and a rewrite order them differently.
struct canonModule {
  std::string ports;
  std::set<std::string> declared;
  std::vector<std::string> assigns;
  std::map<std::string, std::string> insts;
};

// Declarations are a set, and instances are keyed by name, so placement and order do not count,
// only what a reader of the text sees.
std::map<std::string, canonModule> canon(const Design& d) {
  std::map<std::string, canonModule> out;
  for (const auto& m : d.Modules) {
    canonModule& c = out[m->Name.str()];
    c.ports = tarsil::text::Join(m->Ports, ",");
    for (const Decl& dc : m->Decls) {
      for (const Str& n : dc.Names) c.declared.insert(n.str());
    }
    for (const Assign& a : m->Assigns) c.assigns.push_back(a.Lhs.str() + "=" + a.Rhs.str());
    for (const Inst* in : m->Insts) {
      std::string s = in->Cell.str();
      for (const PinConn& p : in->Pins) s += " " + p.Pin.str() + ":" + p.Net.str();
      c.insts[in->Name.str()] = s;
    }
  }
  return out;
}

// narrow checks that every edit touches only what the ECO changed: a
// replacement covers a connection's old net text exactly (a detached pin's
// replacement is empty); a deletion holds,
// besides removed statements and modules, only white space and line
// comments; an insertion is the marked block.
void expectNarrow(std::string_view src, const Design& orig, const Design& work, const std::vector<Edit>& edits) {
  std::set<std::pair<uint64_t, uint64_t>> connSpans;
  std::vector<Span> removed;
  std::set<std::string> workNames;
  for (const auto& m : work.Modules) workNames.insert(m->Name.str());
  for (const auto& m : orig.Modules) {
    // A module dropped from work has its span counted as removed text.
    if (!workNames.contains(m->Name.str())) removed.push_back(m->Span);
    const Module* wm = work.Module(m->Name);
    for (const Stmt& st : m->Stmts) {
      bool gone = true;
      for (const Inst* in : st.Insts) {
        const Inst* w = wm == nullptr ? nullptr : wm->Inst(in->Name);
        // A statement counts as gone only when none of its instances survives as a parsed one; an
        // instance of the same name made by the program does not keep it.
        if (w != nullptr && !w->Synthesized) gone = false;
      }
      if (gone) removed.push_back(st.Span);
    }
    for (const Inst* in : m->Insts) {
      for (const PinConn& c : in->Pins) connSpans.insert({c.Span.Start(), c.Span.End()});
    }
  }
  for (const Edit& e : edits) {
    if (e.start == e.end) {
      // An insertion is always a module's block, which starts with the marker line.
      EXPECT_NE(e.text.view().find("   // kelvane ECO\n"), std::string_view::npos);
      continue;
    }
    // A replacement; a detached pin's is empty.
    if (connSpans.contains({e.start, e.end})) continue;
    EXPECT_TRUE(e.text.empty()) << "replacement at " << e.start << " of no connection";
    // The text of removed statements and modules is blanked out, so only what lay between them and
    // around them is checked.
    std::string rest(src.substr(e.start, e.end - e.start));
    for (const Span& sp : removed) {
      if (sp.Start >= e.start && sp.End <= e.end) {
        for (uint32_t i = sp.Start; i < sp.End; ++i) rest[i - e.start] = ' ';
      }
    }
    for (std::string_view line : tarsil::text::Split(rest, "\n")) {
      size_t i = line.find_first_not_of(" \t\r");
      // Each leftover line of a deletion must be blank or start a line comment, so no other code
      // goes with it.
      EXPECT_TRUE(i == std::string_view::npos || line.substr(i, 2) == "//")
          << "deletion at " << e.start << " takes \"" << line << "\" in [" << src.substr(e.start, e.end - e.start) << "]";
    }
  }
}

TEST(WritePatched, PatchReadsLikeRewrite) {
  // The fixed seed keeps the 400 rounds the same on every run, so a failure can be replayed.
  gen g{std::mt19937(20240917)};
  int patched = 0, fallbacks = 0;
  for (int round = 0; round < 400; ++round) {
    std::string src = g.netlist();
    SCOPED_TRACE(src);
    auto [orig, work] = edited(src, [&](Design& d) { g.edit(d); });
    auto [text, st] = patchText(orig, work);
    std::string whole;
    Write(whole, work, {"hdr"});
    if (!st.Fallback.empty()) {
      ++fallbacks;
      // A fallback must be exactly the whole-file rewrite.
      EXPECT_EQ(text, whole);
      continue;
    }
    ++patched;
    auto edits = patchEdits(orig, work);
    ASSERT_TRUE(edits.has_value());
    // The original design is parsed again from src, because the baseline's design was changed in
    // place by the edit.
    expectNarrow(src, mustParse(src), work, *edits);
    auto again = applyEdits(src, *edits);
    ASSERT_TRUE(again.has_value());
    // Applying the edits to a string must agree with the file written by WritePatched.
    EXPECT_EQ(again->Text, text);

    Design fromPatch = mustParse(text);
    Design fromWhole = mustParse(whole);
    auto a = canon(fromPatch), b = canon(fromWhole);
    ASSERT_EQ(a.size(), b.size()) << text;
    for (auto& [name, cm] : b) {
      SCOPED_TRACE(name);
      const canonModule& pm = a[name];
      EXPECT_EQ(pm.ports, cm.ports);
      EXPECT_EQ(pm.assigns, cm.assigns);
      EXPECT_EQ(pm.insts, cm.insts) << text;
      // A patch keeps the declarations of nets the ECO removed.
      std::set<std::string> extra;
      std::set_difference(pm.declared.begin(), pm.declared.end(), cm.declared.begin(), cm.declared.end(),
                          std::inserter(extra, extra.end()));
      EXPECT_TRUE(std::includes(pm.declared.begin(), pm.declared.end(), cm.declared.begin(), cm.declared.end()))
          << text;
      // Each declaration the patch keeps beyond the rewrite's must name a net that work no longer
      // has, one the ECO removed.
      for (const std::string& n : extra) EXPECT_FALSE(work.Module(name)->HasNet(n)) << n;
    }
    // The loop stops at the first failing round, so one bad netlist is reported once and not
    // followed by hundreds more.
    if (::testing::Test::HasFailure()) return;
  }
  // The generator must mostly produce patches, or the property says little.
  EXPECT_GT(patched, 300);
  EXPECT_GT(fallbacks, 0);
}

}  // namespace
}  // namespace verilog
