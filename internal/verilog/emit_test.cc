/*
 * Exercises the writer by parsing Verilog text, writing it back, and comparing with exact expected
 * output. The cases cover the fixed layout of ports, declarations, assignments and instances, and
 * header lines turned into comments. They also check that texts needing separators survive a
 * second parse, that edits made through Module and Inst show in the output, and that WriteFile
 * truncates, honours the umask and reports open failures.
 */
#include "internal/verilog/emit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "internal/verilog/parse.h"
#include "tarsil/text/file.h"

namespace verilog {
namespace {

// A parse failure records a non-fatal failure and returns an empty string, so the remaining table
// cases still run.
std::string written(const std::string& src, const std::vector<std::string>& header = {}) {
  auto d = ParseSource("t.v", src);
  EXPECT_TRUE(d) << (d ? "" : d.error().Msg);
  if (!d) return "";
  std::string out;
  Write(out, *d, header);
  return out;
}

TEST(Write, Layout) {
  struct tc {
    std::string name, src, want;
  };
  // In the full module, the source comment is dropped and reg becomes wire. supply1 lands under
  // the internal heading, and the assignment appears in its normalised form a[0]&r. The empty
  // positional connection between y and the concatenation does not appear in the written instance.
  std::vector<tc> cases = {
      {"empty module", "module m ();\nendmodule\n", "module m ();\nendmodule\n"},
      {"ports without declarations", "module m (a, b);\nendmodule\n", "module m (\n\ta,\n\tb);\n\nendmodule\n"},
      {"full module",
       R"(module top (a, y, \o[1] );
  // comment is lost
  input [3:0] a;
  output y, \o[1] ;
  reg r;
  supply1 vdd;
  assign y = a [ 0 ] & r;
  AND2 u1 (.A(a[1]), .B(), .Y(\w[2] ));
  \CELL$x \u2$x (y, , {a[0], \o[1] });
  NOPIN u3 ();
endmodule
)",
       "module top (\n"
       "\ta,\n"
       "\ty,\n"
       "\t\\o[1] );\n"
       "   input [3:0] a;\n"
       "   output y, \\o[1] ;\n"
       "\n"
       "   // Internal wires\n"
       "   wire r;\n"
       "   supply1 vdd;\n"
       "\n"
       "   assign y = a[0]&r;\n"
       "   AND2 u1 (.A(a[1]),\n"
       "\t.B(),\n"
       "\t.Y(\\w[2] ));\n"
       "   \\CELL$x  \\u2$x  (y,\n"
       "\t{a[0],\\o[1] });\n"
       "   NOPIN u3 ();\n"
       "endmodule\n"},
      {"escaped module name", "module \\m-1 ();\nendmodule\n", "module \\m-1  ();\nendmodule\n"},
      {"two modules", "module a ();\nendmodule\nmodule b ();\n wire w;\nendmodule\n",
       "module a ();\nendmodule\n\nmodule b ();\n   // Internal wires\n   wire w;\nendmodule\n"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    // SCOPED_TRACE tags any mismatch with the case name, so a failure shows which table row broke.
    EXPECT_EQ(written(c.src), c.want);
  }
}

TEST(Write, HeaderLines) {
  // Each header entry is split at line breaks, and every piece becomes its own comment line before
  // the first module.
  EXPECT_EQ(written("module m ();\nendmodule\n", {"first\nsecond", "third"}),
            "// first\n// second\n// third\nmodule m ();\nendmodule\n");
  // Empty source: only the header is written, with no blank line after it.
  EXPECT_EQ(written("", {"only"}), "// only\n");
}

// Texts that the normal form would glue into other tokens: a comment
// opened by two slashes, a word run into a '.' before a string or an escaped
// name, a range holding an escaped name or two words. Each is written so
// that it reads back as the same text.
TEST(Write, TextsReadBackAsTheyWere) {
  struct tc {
    std::string name, src, want;
  };
  std::vector<tc> cases = {
      {"two slashes", "module c();X g(/ /);endmodule\n", "/ /"},
      {"a slash and a star", "module c();X g(a / *b);endmodule\n", "a/ *b"},
      {"a number run into a dot before a string", "module p();i d(7 .\"\");endmodule\n", "7. \"\""},
      {"a name run into a dot before an escaped name", "module p();i d(a .\\b );endmodule\n", "a. \\b"},
      {"an escaped name in a range", "module c();wire [\\w :0] e;endmodule\n", "[\\w :0]"},
      {"an empty escaped name in a range", "module c();reg e[\\\n];endmodule\n", "[\\ ]"},
      {"two words in a range", "module c();wire [a b:0] e;endmodule\n", "[a b:0]"},
  };
  // The text under test is the first instance's first connection net, or the first declaration's
  // Range when the module has no instances.
  auto text = [](const Design& d) {
    const Module& m = *d.Modules[0];
    return m.Insts.empty() ? m.Decls.begin()->Range.str() : (*m.Insts.begin())->Pins[0].Net.str();
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = ParseSource("t.v", c.src);
    ASSERT_TRUE(d) << d.error().Msg;
    EXPECT_EQ(text(*d), c.want);
    std::string out;
    Write(out, *d, {});
    // Writing and parsing again must reproduce the same normalised text. This shows the writer
    // kept the blanks that stop tokens merging.
    auto again = ParseSource("again.v", out);
    ASSERT_TRUE(again) << again.error().Msg << "\n" << out;
    EXPECT_EQ(text(*again), c.want) << out;
  }
}

TEST(Write, EditedInstances) {
  auto d = ParseSource("t.v", "module m (a);\n input a;\n BUF u1 (.A(a), .Y(n1));\n X u2 (.A(n1));\nendmodule\n");
  ASSERT_TRUE(d);
  Module& m = *d->Modules[0];
  // Deleting u1 before writing means the expected text must lack it entirely.
  ASSERT_TRUE(m.DeleteInst("u1"));
  ASSERT_TRUE(m.AddNet("\\n[1]"));
  auto added = m.AddInst(Inst{.Cell = "MUX2", .Name = "ECO_MUX_u2"});
  ASSERT_TRUE(added);
  (*added)->SetConn("S", "a");
  (*added)->SetConn("Z", "\\n[1]");
  // An empty net detaches A, so u2 is written as ".A()".
  m.Inst("u2")->SetConn("A", "");
  std::string out;
  Write(out, *d, {});
  // The added net is an escaped name, so its declaration ends "\n[1] ;". The added instance
  // follows u2, the only remaining parsed instance.
  EXPECT_EQ(out,
            "module m (\n\ta);\n   input a;\n\n   // Internal wires\n   wire \\n[1] ;\n\n"
            "   X u2 (.A());\n"
            "   MUX2 ECO_MUX_u2 (.S(a),\n\t.Z(\\n[1] ));\n"
            "endmodule\n");
  auto again = ParseSource("again.v", out);
  ASSERT_TRUE(again) << again.error().Msg;
  // The reparse finds Z connected to \n[1], which shows the trailing blank closed the escaped name
  // before ")".
  EXPECT_EQ(again->Modules[0]->Inst("ECO_MUX_u2")->Conn("Z"), "\\n[1]");
}

TEST(WriteFile, CreatesAndReportsErrors) {
  auto d = ParseSource("t.v", "module m ();\nendmodule\n");
  ASSERT_TRUE(d);
  std::string path = (std::filesystem::temp_directory_path() / "kelvane_emit_test.v").string();
  // The old content is longer than the new, so an equal read below proves the file was truncated,
  // not overwritten in place.
  ASSERT_TRUE(tarsil::text::WriteFile(path, "old content that is longer than the new one\n", 0644));
  ASSERT_TRUE(WriteFile(path, *d, {"h"}));
  auto got = tarsil::text::ReadFile(path);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, "// h\nmodule m ();\nendmodule\n");
  std::remove(path.c_str());

  // With umask 022, the 0666 requested by WriteFile becomes 0666 & ~022 = 0644.
  mode_t old = umask(022);
  ASSERT_TRUE(WriteFile(path, *d, {}));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  umask(old);
  std::remove(path.c_str());

  // A missing directory makes the open fail, and the message names the path and the system error
  // text.
  auto st2 = WriteFile("/nonexistent/dir/x.v", *d, {});
  ASSERT_FALSE(st2);
  EXPECT_EQ(st2.error().Msg, "open /nonexistent/dir/x.v: No such file or directory");
}

}  // namespace
}  // namespace verilog
