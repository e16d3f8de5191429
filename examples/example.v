// kelvane example: three clock gates in the top module.
//   u_cg0  latch_posedge gate driving two flip-flops directly
//   u_cg1  gate with a live scan-enable on its test pin; one flip-flop has only QN
//   u_cg2  gate with its test pin tied low, driving two flip-flops through a clock buffer
module cmp (a, b, y);
  input a, b;
  output y;
  EX_AND2_X1 u_and (.A1(a), .A2(b), .ZN(y));
endmodule

module top (clk, en0, en1, en2, scan_en, din, dout, hit);
  input clk, en0, en1, en2, scan_en;
  input [5:0] din;
  output [5:0] dout;
  output hit;
  wire gclk0, gclk1, gclk2, gclk2_b;
  wire r3_qn, tie0;

  EX_ICG_X1 u_cg0 (.CK(clk), .E(en0), .GCK(gclk0));
  EX_DFF_X1 r0_reg (.D(din[0]), .CK(gclk0), .Q(dout[0]), .QN());
  EX_DFF_X1 r1_reg (.D(din[1]), .CK(gclk0), .Q(dout[1]));

  EX_ICGT_X1 u_cg1 (.CK(clk), .E(en1), .SE(scan_en), .GCK(gclk1));
  EX_DFF_X1 r2_reg (.D(din[2]), .CK(gclk1), .Q(dout[2]));
  EX_DFFQN_X1 r3_reg (.D(din[3]), .CK(gclk1), .QN(r3_qn));
  EX_INV_X1 u_r3_inv (.A(r3_qn), .ZN(dout[3]));

  EX_TIELO_X1 u_tie (.ZN(tie0));
  EX_ICGT_X1 u_cg2 (.CK(clk), .E(en2), .SE(tie0), .GCK(gclk2));
  EX_CLKBUF_X1 u_ckbuf (.A(gclk2), .Z(gclk2_b));
  EX_DFF_X1 r4_reg (.D(din[4]), .CK(gclk2_b), .Q(dout[4]));
  EX_DFF_X1 r5_reg (.D(din[5]), .CK(gclk2_b), .Q(dout[5]));

  cmp u_cmp (.a(dout[0]), .b(dout[1]), .y(hit));
endmodule
