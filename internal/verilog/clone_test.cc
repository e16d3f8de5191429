#include <gtest/gtest.h>

#include "internal/verilog/design.h"
#include "internal/verilog/emit.h"
#include "internal/verilog/parse.h"

namespace verilog {
namespace {

// cat joins two texts (GCC 12 warns falsely about "literal" + std::string at -O3).
std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s.append(b);
  return s;
}

Design mustParse(const std::string& src) {
  auto d = ParseSource("t.v", src);
  EXPECT_TRUE(d) << (d ? "" : d.error().Msg);
  if (!d) return Design();
  return std::move(*d);
}

std::vector<std::string> declNames(const Module& m) {
  std::vector<std::string> out;
  for (const Decl& d : m.Decls) {
    std::string s;
    for (const Str& n : d.Names) s += cat(s.empty() ? "" : ",", n);
    out.push_back(s);
  }
  return out;
}

std::vector<std::string> instNames(const Module& m) {
  std::vector<std::string> out;
  for (const Inst* in : m.Insts) out.push_back(in->Name.str());
  return out;
}

const char* kSrc = R"(module m (a, y);
  input a;
  output y;
  wire [3:0] data;
  wire n1, n2;
  wire n3;
  wire n1;
  BUF u1 (.A(a), .Y(n1)), u2 (.A(n1), .Y(n2));
  INV u3 (.A(n2), .Y(y), .C(dup), .Z());
endmodule
)";

TEST(Edit, AddNet) {
  Design d = mustParse(kSrc);
  Module& m = *d.Modules[0];
  for (std::string_view bad : {"a", "y", "n1", "data", "data[2]"}) {
    SCOPED_TRACE(bad);
    auto st = m.AddNet(bad);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().Msg, "net \"" + std::string(bad) + "\" already exists in module m");
  }
  ASSERT_TRUE(m.AddNet("ECO_D_u1"));
  EXPECT_TRUE(m.HasNet("ECO_D_u1"));
  const Decl* last = nullptr;
  for (const Decl& dc : m.Decls) last = &dc;
  EXPECT_EQ(last->Names[0], "ECO_D_u1");
  EXPECT_TRUE(last->Synthesized);
  EXPECT_TRUE(last->Span.IsZero());
  EXPECT_TRUE(last->Dir.empty());
  EXPECT_TRUE(last->Range.empty());
  EXPECT_EQ(m.Decls.size(), 7u);
}

TEST(Edit, RemoveNet) {
  Design d = mustParse(kSrc);
  Module& m = *d.Modules[0];
  Span n1n2 = std::next(m.Decls.begin(), 3)->Span;
  m.RemoveNet("n2");
  EXPECT_EQ(declNames(m), (std::vector<std::string>{"a", "y", "data", "n1", "n3", "n1"}));
  EXPECT_EQ(std::next(m.Decls.begin(), 3)->Span, n1n2);
  EXPECT_FALSE(m.HasNet("n2"));

  m.RemoveNet("n1");  // declared twice: both go, and the emptied declarations drop out
  EXPECT_EQ(declNames(m), (std::vector<std::string>{"a", "y", "data", "n3"}));
  EXPECT_EQ(m.Decls.size(), 4u);
  EXPECT_FALSE(m.HasNet("n1"));

  m.RemoveNet("unknown");
  EXPECT_EQ(m.Decls.size(), 4u);

  // A removed net can be added again and removed again.
  ASSERT_TRUE(m.AddNet("n1"));
  EXPECT_TRUE(m.HasNet("n1"));
  m.RemoveNet("n1");
  EXPECT_FALSE(m.HasNet("n1"));
  EXPECT_EQ(declNames(m), (std::vector<std::string>{"a", "y", "data", "n3"}));

  // Removing a port name takes it out of the set until the next rebuild,
  // which the next RemoveNet makes.
  m.RemoveNet("a");
  EXPECT_FALSE(m.HasNet("a"));
  EXPECT_EQ(m.Ports.size(), 2u);
  m.RemoveNet("n3");
  EXPECT_TRUE(m.HasNet("a"));
  EXPECT_EQ(declNames(m), (std::vector<std::string>{"y", "data"}));
}

// Room asked for up front, then more nets added and removed than it was
// asked for: the set and the declaration index stay exact past the room.
TEST(Edit, ReserveNetsThenMoreEdits) {
  Design d = mustParse(kSrc);
  Module& m = *d.Modules[0];
  m.ReserveNets(8);
  m.RemoveNet("n2");
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(m.AddNet("e" + std::to_string(i)));
  m.ReserveNets(8);
  for (int i = 0; i < 300; i += 2) m.RemoveNet("e" + std::to_string(i));
  m.RemoveNet("n1");
  for (int i = 0; i < 300; ++i) EXPECT_EQ(m.HasNet("e" + std::to_string(i)), i % 2 == 1) << i;
  std::vector<std::string> names = declNames(m);
  ASSERT_EQ(names.size(), 4u + 150u);
  EXPECT_EQ(names[3], "n3");
  EXPECT_EQ(names[4], "e1");
  EXPECT_EQ(names.back(), "e299");
}

// A name declared again many times, between other declarations, leaves
// every one of its declarations and none of the others.
TEST(Edit, RemoveNetDeclaredManyTimes) {
  std::string src = "module m (a);\n input a;\n";
  for (int i = 0; i < 3000; ++i) src += i % 3 == 1 ? " wire w" + std::to_string(i) + ";\n" : " wire n, x" + std::to_string(i) + ";\n";
  src += "endmodule\n";
  Design d = mustParse(src);
  Module& m = *d.Modules[0];
  m.RemoveNet("n");
  EXPECT_FALSE(m.HasNet("n"));
  std::vector<std::string> names = declNames(m);
  ASSERT_EQ(names.size(), 3001u);
  EXPECT_EQ(names[1], "x0");
  EXPECT_EQ(names[2], "w1");
  EXPECT_EQ(names[3000], "x2999");
  for (const std::string& n : names) EXPECT_EQ(n.find("n,"), std::string::npos);
  EXPECT_TRUE(m.HasNet("x1500"));
  ASSERT_TRUE(m.AddNet("n"));
  m.RemoveNet("x0");
  EXPECT_TRUE(m.HasNet("n"));
  EXPECT_EQ(declNames(m).size(), 3001u);
  EXPECT_EQ(declNames(m).back(), "n");
}

TEST(Edit, DeleteInst) {
  Design d = mustParse(kSrc);
  Module& m = *d.Modules[0];
  Inst* u1 = m.Inst("u1");
  ASSERT_TRUE(m.DeleteInst("u1"));
  EXPECT_EQ(instNames(m), (std::vector<std::string>{"u2", "u3"}));
  EXPECT_EQ(m.Inst("u1"), nullptr);
  EXPECT_EQ(m.Insts.size(), 2u);
  ASSERT_EQ(m.Stmts[0].Insts.size(), 2u);
  EXPECT_EQ(m.Stmts[0].Insts[0], u1);
  EXPECT_FALSE(u1->Live());
  EXPECT_EQ(u1->Name, "u1");
  EXPECT_EQ(u1->Pins.size(), 2u);

  auto st = m.DeleteInst("u1");
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Msg, "instance \"u1\" not found in module m");

  // The name is free again; the new instance goes last.
  auto again = m.AddInst(Inst{.Cell = "BUF", .Name = "u1"});
  ASSERT_TRUE(again);
  EXPECT_NE(*again, u1);
  EXPECT_EQ(instNames(m), (std::vector<std::string>{"u2", "u3", "u1"}));
}

TEST(Edit, DeleteManyKeepsOrder) {
  std::string src = "module m ();\n";
  for (int i = 0; i < 20000; ++i) src.append(" X u").append(std::to_string(i)).append(" (.A(n));\n");
  src += "endmodule\n";
  Design d = mustParse(src);
  Module& m = *d.Modules[0];
  for (int i = 0; i < 20000; ++i) {
    if (i % 4 != 0) {
      ASSERT_TRUE(m.DeleteInst(cat("u", std::to_string(i))));
    }
  }
  ASSERT_EQ(m.Insts.size(), 5000u);
  int want = 0;
  for (const Inst* in : m.Insts) {
    ASSERT_EQ(in->Name, cat("u", std::to_string(want)));
    want += 4;
  }
  ASSERT_TRUE(m.DeleteInst("u4"));
  EXPECT_EQ(m.Inst("u8")->Name, "u8");
  EXPECT_EQ(m.Inst("u4"), nullptr);
  EXPECT_EQ(m.Stmts.size(), 20000u);
}

TEST(Edit, SetConn) {
  Design d = mustParse(kSrc);
  Module& m = *d.Modules[0];
  Inst* u3 = m.Inst("u3");
  PackedSpan aSpan = u3->Pins[0].Span;
  // The parser refuses a pin connected twice; the model can still hold one.
  u3->Pins[2].Pin = Str("A");

  u3->SetConn("A", "x");  // only the first of two A pins changes
  EXPECT_EQ(u3->Pins[0].Net, "x");
  EXPECT_EQ(u3->Pins[2].Net, "dup");
  EXPECT_EQ(u3->Pins[0].Span, aSpan);

  u3->SetConn("A", "");  // detach: the connection stays, empty, with its span
  EXPECT_EQ(u3->Pins.size(), 4u);
  EXPECT_EQ(u3->Pins[0].Net, "");
  EXPECT_EQ(u3->Conn("A"), "");
  EXPECT_EQ(u3->Pins[0].Span, aSpan);
  u3->SetConn("A", "n9");
  EXPECT_EQ(u3->Pins[0].Net, "n9");
  EXPECT_EQ(u3->Pins[0].Span, aSpan);
  EXPECT_EQ(d.Text().substr(aSpan.Start(), aSpan.End() - aSpan.Start()), "n2");

  u3->SetConn("B", "b");  // unlisted: appended without a span
  ASSERT_EQ(u3->Pins.size(), 5u);
  EXPECT_EQ(u3->Pins[4].Pin, "B");
  EXPECT_EQ(u3->Pins[4].Net, "b");
  EXPECT_TRUE(u3->Pins[4].Span.IsZero());
  EXPECT_EQ(u3->Pins[1].Net, "y");  // the parsed ones survived the move
  EXPECT_EQ(u3->Pins[3].Pin, "Z");
}

TEST(Clone, IsIndependent) {
  Design d = mustParse(kSrc);
  ASSERT_TRUE(d.Modules[0]->DeleteInst("u2"));  // deleted before the copy
  Design c = Clone(d);
  EXPECT_EQ(c.Source, d.Source);
  EXPECT_EQ(c.Path, "t.v");
  ASSERT_EQ(c.Modules.size(), 1u);
  Module& om = *d.Modules[0];
  Module& cm = *c.Modules[0];
  EXPECT_NE(&om, &cm);
  EXPECT_EQ(c.Module("m"), &cm);

  std::string before, copy;
  Write(before, d, {});
  Write(copy, c, {});
  EXPECT_EQ(copy, before);

  // The statement of the copy refers to its own live instance and still to
  // the old record of the one deleted before.
  ASSERT_EQ(cm.Stmts[0].Insts.size(), 2u);
  EXPECT_EQ(cm.Stmts[0].Insts[0], cm.Inst("u1"));
  EXPECT_NE(cm.Stmts[0].Insts[0], om.Inst("u1"));
  EXPECT_EQ(cm.Stmts[0].Insts[1], om.Stmts[0].Insts[1]);
  EXPECT_EQ(cm.Inst("u3")->Stmt, 1);
  EXPECT_EQ(cm.Inst("u3")->Pins[0].Span, om.Inst("u3")->Pins[0].Span);

  cm.Inst("u1")->SetConn("A", "changed");
  cm.Inst("u3")->SetConn("NEW", "n3");
  ASSERT_TRUE(cm.DeleteInst("u3"));
  ASSERT_TRUE(cm.AddNet("fresh"));
  cm.RemoveNet("n3");
  ASSERT_TRUE(cm.AddInst(Inst{.Cell = "X", .Name = "added"}));

  std::string after;
  Write(after, d, {});
  EXPECT_EQ(after, before);
  EXPECT_EQ(om.Inst("u1")->Conn("A"), "a");
  EXPECT_TRUE(om.HasNet("n3"));
  EXPECT_FALSE(om.HasNet("fresh"));
  EXPECT_EQ(instNames(om), (std::vector<std::string>{"u1", "u3"}));
  EXPECT_EQ(instNames(cm), (std::vector<std::string>{"u1", "added"}));

  // And the other way round.
  ASSERT_TRUE(om.DeleteInst("u1"));
  EXPECT_NE(cm.Inst("u1"), nullptr);
  Design c2 = Clone(c);
  EXPECT_EQ(instNames(*c2.Modules[0]), (std::vector<std::string>{"u1", "added"}));
  EXPECT_EQ(c2.Modules[0]->Inst("u1")->Conn("A"), "changed");
}

TEST(Clone, LaterModuleOfANameWins) {
  // The parser refuses a module defined twice; a design edited into one
  // still resolves the name to the later module.
  Design d = mustParse("module a ();\nendmodule\nmodule b (p);\nendmodule\n");
  d.Modules[1]->Name = Str("a");
  Design c = Clone(d);
  EXPECT_EQ(c.Module("a"), c.Modules[1].get());
}

}  // namespace
}  // namespace verilog
