// Unit tests of the flattening view: nets that span module ports bit by
// bit, buses, part selects, concatenations and constants, assign
// statements, and the errors for what the view cannot read.
#include "internal/equiv/flat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "internal/verilog/parse.h"

namespace equiv {
namespace {

liberty::DB testDB() {
  liberty::DB db = liberty::NewDB();
  auto cell = [](std::string name, std::vector<std::pair<std::string, std::string>> pins) {
    liberty::Cell c;
    c.Name = std::move(name);
    for (auto& [p, dir] : pins) c.Pins.push_back(liberty::Pin{.Name = p, .Direction = dir});
    return c;
  };
  db.Add(cell("BUF", {{"A", "input"}, {"Z", "output"}}));
  db.Add(cell("AND", {{"A", "input"}, {"B", "input"}, {"Z", "output"}}));
  liberty::Cell t = cell("TBUF", {{"A", "input"}, {"EN", "input"}, {"Z", "output"}});
  t.Pins[2].ThreeState = "!EN";
  db.Add(std::move(t));
  return db;
}

// flatOf flattens text below top and frees the parsed design before it
// returns, so that the view must hold every name it keeps.
tarsil::text::Result<Flat> flatOf(const std::string& text, const liberty::DB& db) {
  auto d = verilog::ParseSource("t.v", text);
  if (!d) return std::unexpected(d.error());
  return Flatten(*d, db, "top");
}

// netOf names the net on a leaf pin ("u1/u2.Z").
std::string netOf(const Flat& f, const std::string& path, size_t pin) {
  for (uint32_t l = 0; l < f.Leaves.size(); ++l) {
    if (f.Path(l) != path) continue;
    uint32_t n = f.Slots[f.Leaves[l].First + pin];
    if (n == kNoNet) return "(none)";
    return f.NetPath(n);
  }
  return "(no leaf)";
}

// A net is one net by its name whatever the name's length: names that share
// their first 8 or 12 bytes, or differ only in length, stay apart, and
// hundreds of undeclared nets make the table of names grow. The view keeps
// its own copies of the names: they outlive the parsed design.
TEST(FlatTest, NetsAreOneByNameWhateverItsLength) {
  std::vector<std::string> names = {"a",
                                    "abcdefg",
                                    "abcdefgh",
                                    "abcdefgh1",
                                    "abcdefghijkl",
                                    "abcdefghijkm",
                                    "abcdefghijklm",
                                    "abcdefghijklmno",
                                    "abcdefghijklmnop",
                                    "abcdefghijklmnopq",
                                    "abcdefghijklmnopr",
                                    "abcdefghijklmnopq_and_a_long_tail",
                                    "abcdefghijklmnopq_and_a_long_tai1"};
  for (int i = 0; i < 300; ++i) {
    names.push_back("n" + std::to_string(i));
    names.push_back("a_net_of_a_long_name_" + std::to_string(i));
  }
  std::string text = "module top (x);\n  input x;\n";
  for (size_t i = 0; i < names.size(); ++i) {
    text += "  BUF d" + std::to_string(i) + " (.A(x), .Z(" + names[i] + "));\n";
    text += "  BUF l" + std::to_string(i) + " (.A(" + names[i] + "), .Z());\n";
  }
  text += "endmodule\n";
  liberty::DB db = testDB();
  auto f = flatOf(text, db);
  ASSERT_TRUE(f.has_value()) << f.error().Msg;
  std::vector<uint32_t> nets;
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(netOf(*f, "d" + std::to_string(i), 1), names[i]);
    EXPECT_EQ(netOf(*f, "l" + std::to_string(i), 0), names[i]);
    const Flat::Leaf& driver = f->Leaves[2 * i];
    const Flat::Leaf& load = f->Leaves[2 * i + 1];
    EXPECT_EQ(f->Slots[driver.First + 1], f->Slots[load.First]);
    nets.push_back(f->Slots[driver.First + 1]);
  }
  std::sort(nets.begin(), nets.end());
  EXPECT_EQ(std::unique(nets.begin(), nets.end()), nets.end());
}

TEST(FlatTest, NetsSpanPortsBitByBit) {
  const char* text = R"(module top (a, y);
  input [3:0] a;
  output [1:0] y;
  wire [1:0] w;
  mid u_m (.i({a[0], a[3:2]}), .o(w));
  assign y = w;
  BUF u_c (.A(1'b1), .Z());
endmodule
module mid (i, o);
  input [2:0] i;
  output [1:0] o;
  AND u_and (.A(i[2]), .B(i[0]), .Z(o[1]));
  BUF u_buf (.A(i[1]), .Z(o[0]));
endmodule
)";
  auto d = verilog::ParseSource("t.v", text);
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  liberty::DB db = testDB();
  auto f = Flatten(*d, db, "top");
  ASSERT_TRUE(f.has_value()) << f.error().Msg;
  struct tc {
    const char* path;
    size_t pin;
    const char* want;
  };
  const tc cases[] = {
      {"u_m/u_and", 0, "a[0]"}, {"u_m/u_and", 1, "a[2]"}, {"u_m/u_and", 2, "y[1]"},
      {"u_m/u_buf", 0, "a[3]"}, {"u_m/u_buf", 1, "y[0]"}, {"u_c", 0, "1'b1"},
      {"u_c", 1, "(none)"},
  };
  for (const tc& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " pin " + std::to_string(c.pin));
    EXPECT_EQ(netOf(*f, c.path, c.pin), c.want);
  }
  ASSERT_EQ(f->Outputs.size(), 2u);
  EXPECT_EQ(f->Outputs[0].Name, "y[1]");
  // A net joined by an assign keeps its first name: the top port's.
  EXPECT_EQ(f->NetPath(f->Outputs[0].Net), "y[1]");
  EXPECT_EQ(f->Driver[f->Outputs[0].Net], 0u) << "driven by u_m/u_and";
  EXPECT_EQ(f->Inputs.size(), 4u);
}

// A caller frees the parsed model, text and all, as soon as the view is
// built, so every name the view holds must be its own copy: a connection the
// parser normalised (written with blanks inside) as much as one it views.
TEST(FlatTest, OutlivesTheModel) {
  const char* text = R"(module top (a, y);
  input a;
  output y;
  BUF \u[1]  (.A(w [0]), .Z(y));
  BUF u2 (.A(a), .Z( w [0] ));
endmodule
)";
  liberty::DB db = testDB();
  auto f = flatOf(text, db);
  ASSERT_TRUE(f.has_value()) << f.error().Msg;
  // Take the freed memory again, so that a borrowed name would read these.
  std::vector<std::string> reuse(256, std::string(40, '#'));
  EXPECT_EQ(netOf(*f, "\\u[1]", 0), "w[0]");
  EXPECT_EQ(netOf(*f, "u2", 1), "w[0]");
  EXPECT_EQ(netOf(*f, "\\u[1]", 1), "y");
}

// A cell in no library is a black box with the pins its instance connects,
// one per bit; a pin drives its net when nothing else does.
TEST(FlatTest, CellsInNoLibrary) {
  const char* text = R"(module top (a, y);
  input [1:0] a;
  output y;
  wire m;
  ROM u_rom (.addr(a), .dout(m), .spare());
  BUF u_b (.A(m), .Z(y));
endmodule
)";
  liberty::DB db = testDB();
  auto d = verilog::ParseSource("t.v", text);
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  auto f = Flatten(*d, db, "top");
  ASSERT_TRUE(f.has_value()) << f.error().Msg;
  ASSERT_EQ(f->Boxes.size(), 1u);
  const liberty::Cell& c = f->Boxes.front();
  EXPECT_EQ(c.Name, "ROM");
  std::vector<std::string> pins;
  for (const liberty::Pin& p : c.Pins) pins.push_back(p.Name + ":" + p.Direction);
  EXPECT_EQ(pins, (std::vector<std::string>{"addr[1]:input", "addr[0]:input", "dout:output", "spare:input"}));
  EXPECT_EQ(&f->CellOf(f->Driver[f->Slots[f->Leaves[1].First]]), &c) << "m is driven by u_rom/dout";
}

// Several three-state outputs on one net are a bus; any other driver
// beside them is an error.
TEST(FlatTest, ThreeStateBus) {
  liberty::DB db = testDB();
  const char* text = R"(module top (a, b, e, y);
  input a, b, e;
  output y;
  TBUF u0 (.A(a), .EN(e), .Z(y));
  TBUF u1 (.A(b), .EN(e), .Z(y));
  TBUF u2 (.A(b), .EN(a), .Z(y));
endmodule
)";
  auto d = verilog::ParseSource("t.v", text);
  ASSERT_TRUE(d.has_value()) << d.error().Msg;
  auto f = Flatten(*d, db, "top");
  ASSERT_TRUE(f.has_value()) << f.error().Msg;
  uint32_t y = f->Outputs[0].Net;
  EXPECT_EQ(f->Driver[y], kBus);
  std::vector<uint32_t> drivers;
  for (const Flat::BusDriver& b : f->Buses) {
    EXPECT_EQ(b.Net, y);
    drivers.push_back(b.Leaf);
  }
  EXPECT_EQ(drivers, (std::vector<uint32_t>{0, 1, 2}));
}

TEST(FlatTest, Errors) {
  struct tc {
    const char* name;
    const char* text;
    const char* want;
  };
  const tc cases[] = {
      {"unknown cell connected by position", "module top (a); input a; NOPE u (a); endmodule\n",
       "instance u: NOPE is neither a library cell nor a module, and its pins are connected by position; load a "
       "library or a module that describes it"},
      {"a bus too wide", "module top (a); input [0:1048576] a; endmodule\n",
       "a is 1048577 bits wide, more than the 1048576 bits of a bus that verify models"},
      {"a select too wide", "module top (a); input a; wire [3:0] w; BUF u (.A(w[2000000:0])); endmodule\n",
       "instance u pin A: the select in \"w[2000000:0]\" is wider than the 1048576 bits of a bus that verify models"},
      {"unknown pin", "module top (a); input a; BUF u (.Q(a)); endmodule\n", "instance u: cell BUF has no pin Q"},
      {"bus on a pin", "module top (a); input [1:0] a; BUF u (.A(a)); endmodule\n",
       "instance u pin A: \"a\" is 2 bits wide"},
      {"two drivers", "module top (a, y); input a; output y; BUF u1 (.A(a), .Z(y)); BUF u2 (.A(a), .Z(y)); endmodule\n",
       "net y has two drivers: u1.Z and u2.Z"},
      {"a three-state driver beside another", "module top (a, y); input a; output y; TBUF u1 (.A(a), .EN(a), .Z(y)); "
       "BUF u2 (.A(a), .Z(y)); endmodule\n",
       "net y has two drivers: u1.Z and u2.Z"},
      {"a driver beside a bus", "module top (a, y); input a; output y; TBUF u1 (.A(a), .EN(a), .Z(y)); "
       "TBUF u2 (.A(a), .EN(a), .Z(y)); BUF u3 (.A(a), .Z(y)); endmodule\n",
       "net y has three-state drivers and also u3.Z"},
      {"x constant", "module top (y); output y; BUF u (.A(1'bx), .Z(y)); endmodule\n",
       "instance u pin A: the constant \"1'bx\" has x or z bits"},
      {"tied both ways", "module top (y); output y; assign y = 1'b0; assign y = 1'b1; endmodule\n",
       "assign y = 1'b1: a net is tied to both 0 and 1"},
  };
  liberty::DB db = testDB();
  for (const tc& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = verilog::ParseSource("t.v", c.text);
    ASSERT_TRUE(d.has_value()) << d.error().Msg;
    auto f = Flatten(*d, db, "top");
    ASSERT_FALSE(f.has_value());
    EXPECT_EQ(f.error().Msg, c.want);
  }
}

}  // namespace
}  // namespace equiv
