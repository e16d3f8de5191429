// Clock gates behind a clock-buffer tree, a live test pin, a compound
// register, a register with only QN, a wrapper module and a black box.
module top (clk, clk2, en0, en1, en2, en3, scan_en, d, q, y);
  input clk, clk2, en0, en1, en2, en3, scan_en;
  input [7:0] d;
  output [7:0] q;
  output y;
  wire g0, g0a, g0b, g0c, g1, g2, g3, qn4, m;
  EX_ICG_X1 u_cg0 (.CK(clk), .E(en0), .GCK(g0));
  EX_CLKBUF_X1 u_b0 (.A(g0), .Z(g0a));
  EX_CLKBUF_X1 u_b1 (.A(g0a), .Z(g0b));
  EX_CLKBUF_X1 u_b2 (.A(g0a), .Z(g0c));
  EX_DFF_X1 r0 (.D(d[0]), .CK(g0b), .Q(q[0]));
  EX_DFF_X1 r1 (.D(d[1]), .CK(g0c), .Q(q[1]));
  EX_ICGT_X1 u_cg1 (.CK(clk), .E(en1), .SE(scan_en), .GCK(g1));
  EX_DFF_X1 r2 (.D(d[2]), .CK(g1), .Q(q[2]));
  EX_DFFAND_X1 r3 (.A(d[3]), .B(en3), .CK(g1), .Q(q[3]));
  EX_ICG_X1 u_cg2 (.CK(clk), .E(en2), .GCK(g2));
  EX_DFFQN_X1 r4 (.D(d[4]), .CK(g2), .QN(qn4));
  EX_INV_X1 u_i4 (.A(qn4), .ZN(q[4]));
  wrem u_w (.ck(clk2), .e(en3), .gck(g3));
  EX_DFF_X1 r5 (.D(d[5]), .CK(g3), .Q(q[5]));
  EX_DFF_X1 r6 (.D(q[6]), .CK(clk), .Q(q[6]));
  EX_DFF_X1 r7 (.D(m), .CK(clk2), .Q(q[7]));
  EX_MACRO_X1 u_mac (.A(d[7]), .Z(m));
  sub u_sub (.a(q[0]), .b(q[1]), .y(y));
endmodule
module wrem (ck, e, gck);
  input ck, e;
  output gck;
  wire lo;
  EX_TIELO_X1 u_tie (.ZN(lo));
  EX_ICGT_X1 u_cg (.CK(ck), .E(e), .SE(lo), .GCK(gck));
endmodule
module sub (a, b, y);
  input a, b;
  output y;
  EX_AND2_X1 u_and (.A1(a), .A2(b), .ZN(y));
endmodule
