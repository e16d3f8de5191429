// Clocks that pass through logic (a clock mux, an AND gate, an OR with a
// tie cell), a clock gate read as data and as a latch enable, a three-state
// driver, an output joined to an input by assign ahead of it in the port
// list, and data logic with more than one form.
module top (ya, clk, clk2, sel, en, a, b, c, te, d, q, y, gq, lq, tz, w);
  output ya;
  input clk, clk2, sel, en, a, b, c, te;
  input [4:0] d;
  output [4:0] q;
  output y, gq, lq, tz, w;
  wire mclk, aclk, tclk, g, lo, dm, bc, z;
  assign ya = a;
  EX_MUX2_X1 u_cmux (.A(clk), .B(clk2), .S(sel), .Z(mclk));
  EX_DFF_X1 r0 (.D(d[0]), .CK(mclk), .Q(q[0]));
  EX_AND2_X1 u_cand (.A1(clk), .A2(en), .ZN(aclk));
  EX_DFF_X1 r1 (.D(d[1]), .CK(aclk), .Q(q[1]));
  EX_TIELO_X1 u_tlo (.ZN(lo));
  EX_OR2_X1 u_cor (.A1(clk), .A2(lo), .ZN(tclk));
  EX_DFF_X1 r2 (.D(d[2]), .CK(tclk), .Q(q[2]));
  EX_ICG_X1 u_cg (.CK(clk), .E(en), .GCK(g));
  EX_BUF_X1 u_gq (.A(g), .Z(gq));
  EX_DLH_X1 l0 (.D(d[4]), .G(g), .Q(lq));
  EX_DFF_X1 r3 (.D(d[3]), .CK(clk), .Q(q[3]));
  EX_MUX2_X1 u_dm (.A(a), .B(b), .S(sel), .Z(dm));
  EX_DFF_X1 r4 (.D(dm), .CK(clk), .Q(q[4]));
  EX_OR2_X1 u_y (.A1(b), .A2(lo), .ZN(y));
  EX_EBUFN_X1 u_tri (.A(c), .TE_B(te), .Z(tz));
  EX_OR2_X1 u_bc (.A1(b), .A2(c), .ZN(bc));
  EX_AND2_X1 u_w (.A1(a), .A2(bc), .ZN(w));
endmodule
