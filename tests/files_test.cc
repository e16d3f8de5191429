// Whole-command tests of the files a run is given: outputs that would
// replace one of the run's inputs or each other, output names that name no
// file, and inputs that cannot be read whole (devices, FIFOs, more than the
// memory there is).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/test_harness.h"

namespace kelvane::testing {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempDir();
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.v", dir + "/example.v");
    fs::copy_file(KELVANE_SOURCE_DIR "/examples/example.lib", dir + "/example.lib");
    Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}, dir);
    ASSERT_EQ(o.Status, 0) << o.Err;
    WriteText(dir + "/pats.txt", "u_cg0\n");
    fs::create_hard_link(dir + "/example.v", dir + "/alias.v");
    fs::create_symlink("example.lib", dir + "/link.lib");
    fs::create_directory(dir + "/sub");
  }

  // snapshot is every file of the directory with its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = ReadText(e.path().string());
    }
    return out;
  }

  // Refusal is a run that must end in an error before any work.
  struct Refusal {
    std::string name;
    std::vector<std::string> args;
    std::string wantErr;
  };

  // expectRefused runs each case: the status (2, a usage error, unless
  // said), nothing on standard output, the error wanted, and no file
  // written or changed.
  void expectRefused(const std::vector<Refusal>& cases, int status = 2) const {
    const auto before = snapshot();
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.name);
      Outcome o = RunKelvane(c.args, dir);
      EXPECT_EQ(o.Status, status);
      EXPECT_EQ(o.Out, "");
      EXPECT_EQ(o.Err, c.wantErr);
      EXPECT_EQ(snapshot(), before);
    }
  }

  std::string dir;
};

const std::vector<std::string> kGen = {"gen", "-lib", "example.lib", "-netlist", "example.v"};
const std::vector<std::string> kApply = {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "eco.tcl"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Every refusal comes before any work: no file is written or changed.
TEST_F(FilesTest, OutputsNeverReplaceInputsOrEachOther) {
  const std::string input = "; an output must not replace an input\n";
  const std::string twice = "; each output needs a file of its own\n";
  const std::vector<Refusal> cases = {
      {"gen script over the netlist", with(kGen, {"-out", "example.v"}),
       "error: -out example.v names the input file of -netlist example.v" + input},
      {"gen script over a hard link to the netlist", with(kGen, {"-out", "alias.v"}),
       "error: -out alias.v names the input file of -netlist example.v" + input},
      {"GOF script over a library through a symbolic link", with(kGen, {"-out", "x.tcl", "-gof", "link.lib"}),
       "error: -gof link.lib names the input file of -lib example.lib" + input},
      {"LEC dofile over the pattern file", with(kGen, {"-out", "x.tcl", "-lec", "pats.txt", "-icg-file", "pats.txt"}),
       "error: -lec pats.txt names the input file of -icg-file pats.txt" + input},
      {"default script name over the netlist",
       {"gen", "-lib", "example.lib", "-netlist", "kelvane_eco.tcl"},
       "error: -out kelvane_eco.tcl names the input file of -netlist kelvane_eco.tcl" + input},
      {"apply netlist over the script", with(kApply, {"-out", "eco.tcl"}),
       "error: -out eco.tcl names the input file of -eco eco.tcl" + input},
      {"apply netlist over a library by another path", with(kApply, {"-out", "./sub/../example.lib"}),
       "error: -out ./sub/../example.lib names the input file of -lib example.lib" + input},
      {"slice over the library it loads",
       {"slice", "-lib", "example.lib", "-netlist", "example.v", "-top", "cmp", "-out", "link.lib"},
       "error: -out link.lib names the input file of -lib example.lib" + input},
      {"libcheck JSON over a library it reads", {"libcheck", "-lib", "example.lib", "-json", "link.lib"},
       "error: -json link.lib names the input file of -lib example.lib" + input},
      {"two new outputs of one name", with(kGen, {"-out", "x.tcl", "-gof", "./x.tcl"}),
       "error: -gof ./x.tcl names the same file as -out x.tcl" + twice},
      {"two new outputs by different paths", with(kGen, {"-out", "x.tcl", "-gof", "s.pl", "-lec", "sub/../s.pl"}),
       "error: -lec sub/../s.pl names the same file as -gof s.pl" + twice},
  };
  // The default script name as the netlist: a netlist file of that name.
  fs::copy_file(dir + "/example.v", dir + "/kelvane_eco.tcl");
  expectRefused(cases);
}

// apply may write its result over its own netlist: the new text goes to a
// file beside it that replaces it once complete.
TEST_F(FilesTest, ApplyMayReplaceItsNetlist) {
  const std::string old = ReadText(dir + "/example.v");
  Outcome o = RunKelvane(with(kApply, {"-out", "other.v"}), dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_EQ(o.Err.find("replaced"), std::string::npos) << o.Err;
  o = RunKelvane(with(kApply, {"-out", "example.v"}), dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  // Said, since every other output over an input is refused.
  EXPECT_TRUE(o.Err.ends_with("replaced the input netlist example.v\n")) << o.Err;
  EXPECT_NE(ReadText(dir + "/example.v"), old);
  EXPECT_NE(ReadText(dir + "/example.v").find("ECO_MUX_r0_reg"), std::string::npos);
  // The hard link still names the old file, which was replaced, not rewritten.
  EXPECT_EQ(ReadText(dir + "/alias.v"), old);
  o = RunKelvane({"verify", "-lib", "example.lib", "-golden", "alias.v", "-revised", "example.v"}, dir);
  EXPECT_EQ(o.Status, 0) << o.Out << o.Err;
}

TEST_F(FilesTest, OutputNamesThatNameNoFile) {
  const std::string stdoutErr = " -: writing to standard output is not supported; name a file\n";
  const std::vector<Refusal> cases = {
      {"gen with an empty -out", with(kGen, {"-out", ""}), "error: -out is given an empty file name\n"},
      {"gen with an empty -gof", with(kGen, {"-out", "x.tcl", "-gof="}), "error: -gof is given an empty file name\n"},
      {"gen with an empty -lec and -report", with(kGen, {"-report", "-lec", ""}),
       "error: -lec is given an empty file name\n"},
      {"gen to a dash", with(kGen, {"-out", "-"}), "error: -out" + stdoutErr},
      {"gen dofile to a dash", with(kGen, {"-out", "x.tcl", "-lec", "-"}), "error: -lec" + stdoutErr},
      {"apply to a dash", with(kApply, {"-out", "-"}), "error: -out" + stdoutErr},
      {"slice to a dash", {"slice", "-netlist", "example.v", "-top", "cmp", "-out", "-"}, "error: -out" + stdoutErr},
      {"apply with an empty -out", with(kApply, {"-out", ""}), "error: apply needs -eco and -out\n"},
      {"libcheck with an empty -json", {"libcheck", "-lib", "example.lib", "-json="},
       "error: -json is given an empty file name\n"},
      {"libcheck JSON to a dash", {"libcheck", "-lib", "example.lib", "-json", "-"}, "error: -json" + stdoutErr},
  };
  expectRefused(cases);
}

// An output whose directory cannot take it stops the run before any input
// is read: the netlists named here do not exist, and the error is still the
// output's. Status 1, as when writing it fails.
TEST_F(FilesTest, OutputDirectoryCheckedFirst) {
  WriteText(dir + "/plain", "");
  const std::vector<std::string> gen = {"gen", "-lib", "example.lib", "-netlist", "absent.v"};
  const std::vector<std::string> apply = {"apply", "-lib", "example.lib", "-netlist", "absent.v", "-eco", "eco.tcl"};
  const std::vector<Refusal> cases = {
      {"gen script", with(gen, {"-out", "nodir/x.tcl"}), "error: -out nodir/x.tcl: directory nodir does not exist\n"},
      {"gen default script in a good directory, GOF script not", with(gen, {"-gof", "a/b/c.pl"}),
       "error: -gof a/b/c.pl: directory a/b does not exist\n"},
      {"gen dofile under a file", with(gen, {"-out", "x.tcl", "-lec", "plain/x.do"}),
       "error: -lec plain/x.do: plain is not a directory\n"},
      {"gen JSON with the report only", with(gen, {"-report", "-json", "nodir/p.json"}),
       "error: -json nodir/p.json: directory nodir does not exist\n"},
      {"apply netlist", with(apply, {"-out", "nodir/o.v"}), "error: -out nodir/o.v: directory nodir does not exist\n"},
      {"apply JSON", with(apply, {"-out", "o.v", "-json", "nodir/a.json"}),
       "error: -json nodir/a.json: directory nodir does not exist\n"},
      {"slice", {"slice", "-netlist", "absent.v", "-top", "cmp", "-out", "nodir/s.v"},
       "error: -out nodir/s.v: directory nodir does not exist\n"},
      {"verify JSON", {"verify", "-lib", "example.lib", "-golden", "absent.v", "-revised", "absent.v", "-json", "nodir/v.json"},
       "error: -json nodir/v.json: directory nodir does not exist\n"},
      {"libcheck JSON", {"libcheck", "-lib", "absent.lib", "-json", "nodir/l.json"},
       "error: -json nodir/l.json: directory nodir does not exist\n"},
  };
  // Probing the directories leaves nothing behind.
  expectRefused(cases, 1);
  // A directory that takes no new file, whatever its permission bits say
  // (this runs as root in CI).
  if (fs::is_directory("/proc")) {
    Outcome o = RunKelvane(with(gen, {"-out", "/proc/x.tcl"}), dir);
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Err, "error: -out /proc/x.tcl: directory /proc is not writable\n");
  }
}

// A value that begins with "-" where a file belongs is the next option,
// swallowed: a usage error naming the option, before any work, unless it
// names an existing file, which is then used with a warning.
TEST_F(FilesTest, OptionWhereAFileBelongs) {
  const auto msg = [](const std::string& opt, const std::string& v) {
    return "error: -" + opt + " " + v + ": -" + opt + " needs a file name, and this looks like an option (write ./" +
           v + " for a file of that name)\n";
  };
  const std::vector<Refusal> cases = {
      {"gen -out -report", with(kGen, {"-out", "-report"}), msg("out", "-report")},
      {"gen -lec before -out", with(kGen, {"-lec", "-out", "x.tcl"}), msg("lec", "-out")},
      {"apply -eco -out", {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "-out", "o.v"},
       msg("eco", "-out")},
      {"verify -golden -revised", {"verify", "-lib", "example.lib", "-golden", "-revised", "example.v"},
       msg("golden", "-revised")},
      {"libcheck -lib -verbose", {"libcheck", "-lib", "-verbose"}, msg("lib", "-verbose")},
  };
  expectRefused(cases);

  // A file that does exist under such a name is read (or replaced) as asked.
  fs::copy_file(dir + "/example.v", dir + "/-chip.v");
  WriteText(dir + "/-eco.tcl", "old\n");
  Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "-chip.v", "-out", "-eco.tcl"}, dir);
  ASSERT_EQ(o.Status, 0) << o.Err;
  EXPECT_TRUE(o.Err.starts_with(
      "warning: -netlist -chip.v: the value begins with \"-\" like an option, but names an existing file and is "
      "taken as that file\n"
      "warning: -out -eco.tcl: the value begins with \"-\" like an option, but names an existing file and is taken "
      "as that file\n"))
      << o.Err;
  EXPECT_EQ(o.Out, "wrote ECO script: -eco.tcl (3 groups, 6 registers)\n");
  EXPECT_NE(ReadText(dir + "/-eco.tcl").find("ECO_MUX_r0_reg"), std::string::npos);
}

TEST_F(FilesTest, InputsThatAreNotRegularFiles) {
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string path;
  };
  const Case cases[] = {
      {"library from an endless device", {"gen", "-lib", "/dev/zero", "-netlist", "example.v"}, "/dev/zero"},
      {"netlist from an endless device", {"slice", "-netlist", "/dev/zero", "-out", "s.v"}, "/dev/zero"},
      {"library check from a device", {"libcheck", "-lib", "/dev/urandom"}, "/dev/urandom"},
      // Nobody writes the FIFO: opening it must not wait for a writer.
      {"netlist from a FIFO", with(kGen, {"-netlist", "fifo"}), "fifo"},
      {"pattern file from a FIFO", with(kGen, {"-icg-file", "fifo"}), "fifo"},
      {"ECO script from a FIFO", {"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "fifo", "-out", "o.v"},
       "fifo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunKelvane(c.args, dir);
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Err, "error: read " + c.path + ": not a regular file (inputs are read whole, from regular files only)\n");
    EXPECT_FALSE(fs::exists(dir + "/o.v"));
    EXPECT_FALSE(fs::exists(dir + "/s.v"));
  }
}

std::string withBOM(const std::string& s) { return "\xEF\xBB\xBF" + s; }

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

std::string crOnly(const std::string& s) { return replaceAll(s, "\n", "\r"); }
std::string crlf(const std::string& s) { return replaceAll(s, "\n", "\r\n"); }
// mixed ends the first line with CRLF and every other with LF.
std::string mixed(const std::string& s) {
  size_t nl = s.find('\n');
  return s.substr(0, nl) + "\r" + s.substr(nl);
}
std::string same(const std::string& s) { return s; }

// A byte-order mark and other line ends than LF read as the plain file
// does: the same ECO script from gen, the same netlist from apply, where a
// patched netlist keeps the input's mark and line ends.
TEST_F(FilesTest, ByteOrderMarkAndLineEnds) {
  using form = std::string (*)(const std::string&);
  struct Case {
    std::string name;
    form lib, netlist, script, want;
  };
  const Case cases[] = {
      {"byte-order marks", withBOM, withBOM, withBOM, withBOM},
      {"carriage returns alone", crOnly, crOnly, crOnly, same},
      {"CRLF", crlf, crlf, crlf, crlf},
      {"CRLF first, then LF", mixed, mixed, mixed, crlf},
  };
  const std::string lib = ReadText(dir + "/example.lib"), netlist = ReadText(dir + "/example.v");
  const std::string script = ReadText(dir + "/eco.tcl");
  ASSERT_EQ(script, Golden("gen/example_eco.tcl"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string d = TempDir();
    WriteText(d + "/example.lib", c.lib(lib));
    WriteText(d + "/example.v", c.netlist(netlist));
    WriteText(d + "/given.tcl", c.script(script));
    Outcome o = RunKelvane({"gen", "-lib", "example.lib", "-netlist", "example.v", "-out", "eco.tcl"}, d);
    ASSERT_EQ(o.Status, 0) << o.Err;
    EXPECT_EQ(ReadText(d + "/eco.tcl"), script);
    o = RunKelvane({"apply", "-lib", "example.lib", "-netlist", "example.v", "-eco", "given.tcl", "-out", "out.v"}, d);
    ASSERT_EQ(o.Status, 0) << o.Err;
    EXPECT_EQ(o.Err, "");
    std::string want = Golden("apply/example_patched.v");
    // Only the first line of the mixed netlist ends in CRLF, yet every line
    // the patch adds does.
    if (c.want == crlf && c.netlist == mixed) {
      std::string got = ReadText(d + "/out.v");
      EXPECT_EQ(replaceAll(got, "\r", ""), want);
      EXPECT_NE(got.find("   // kelvane ECO\r\n"), std::string::npos) << got;
      continue;
    }
    EXPECT_EQ(ReadText(d + "/out.v"), c.want(want));
  }
}

// The netlist path goes into the header comment of a whole netlist that
// apply or slice writes; a line end in it must not end the comment, or the
// rest of the path would be read back as netlist text.
TEST_F(FilesTest, PathsStayInNetlistHeaders) {
  for (const std::string end : {"\n", "\r"}) {
    SCOPED_TRACE(end == "\n" ? "line feed" : "carriage return");
    const std::string name = "a" + end + "module evil ();" + end + "endmodule" + end + ".v";
    fs::copy_file(dir + "/example.v", dir + "/" + name, fs::copy_options::overwrite_existing);
    const std::vector<std::vector<std::string>> runs = {
        {"apply", "-lib", "example.lib", "-netlist", name, "-eco", "eco.tcl", "-out", "out.v", "-rewrite", "full"},
        {"slice", "-netlist", name, "-top", "top", "-out", "out.v"},
    };
    for (const auto& args : runs) {
      SCOPED_TRACE(args[0]);
      Outcome o = RunKelvane(args, dir);
      ASSERT_EQ(o.Status, 0) << o.Err;
      // Read back, the output holds the same modules: one root, no "evil".
      o = RunKelvane({"slice", "-netlist", "out.v", "-out", "back.v"}, dir);
      EXPECT_EQ(o.Status, 0) << o.Err;
      EXPECT_EQ(o.Err, "");
      EXPECT_EQ(o.Out, "wrote back.v: 2 module(s)\n");
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A library larger than the memory the run may have ends the run with one
// line and status 1, not with an uncaught exception.
TEST_F(FilesTest, RunningOutOfMemoryIsAnError) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
  {
    // A sparse file: large, but it takes no room on the disk.
    WriteText(dir + "/huge.lib", "");
    fs::resize_file(dir + "/huge.lib", std::uintmax_t{3} << 30);
  }
  const std::string cmd = "cd '" + dir + "' && ulimit -v 1000000 && '" + KelvanePath() +
                          "' gen -lib huge.lib -netlist example.v -out x.tcl >out.txt 2>err.txt";
  int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_EQ(ReadText(dir + "/err.txt"), "error: out of memory\n");
  EXPECT_FALSE(fs::exists(dir + "/x.tcl"));
}

}  // namespace
}  // namespace kelvane::testing
