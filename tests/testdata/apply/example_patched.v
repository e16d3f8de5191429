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

   // kelvane ECO
   wire ECO_D_r0_reg;
   wire ECO_D_r1_reg;
   wire ECO_SEL_u_cg1;
   wire ECO_D_r2_reg;
   wire ECO_Q_r3_reg;
   wire ECO_D_r3_reg;
   wire ECO_D_r4_reg;
   wire ECO_D_r5_reg;
   EX_MUX2_X1 ECO_MUX_r0_reg (.A(dout[0]), .B(din[0]), .S(en0), .Z(ECO_D_r0_reg));
   EX_MUX2_X1 ECO_MUX_r1_reg (.A(dout[1]), .B(din[1]), .S(en0), .Z(ECO_D_r1_reg));
   EX_OR2_X1 ECO_OR_u_cg1 (.A1(en1), .A2(scan_en), .ZN(ECO_SEL_u_cg1));
   EX_MUX2_X1 ECO_MUX_r2_reg (.A(dout[2]), .B(din[2]), .S(ECO_SEL_u_cg1), .Z(ECO_D_r2_reg));
   EX_INV_X1 ECO_INV_r3_reg (.A(r3_qn), .ZN(ECO_Q_r3_reg));
   EX_MUX2_X1 ECO_MUX_r3_reg (.A(ECO_Q_r3_reg), .B(din[3]), .S(ECO_SEL_u_cg1), .Z(ECO_D_r3_reg));
   EX_MUX2_X1 ECO_MUX_r4_reg (.A(dout[4]), .B(din[4]), .S(en2), .Z(ECO_D_r4_reg));
   EX_MUX2_X1 ECO_MUX_r5_reg (.A(dout[5]), .B(din[5]), .S(en2), .Z(ECO_D_r5_reg));
  EX_DFF_X1 r0_reg (.D(ECO_D_r0_reg), .CK(clk), .Q(dout[0]), .QN());
  EX_DFF_X1 r1_reg (.D(ECO_D_r1_reg), .CK(clk), .Q(dout[1]));

  EX_DFF_X1 r2_reg (.D(ECO_D_r2_reg), .CK(clk), .Q(dout[2]));
  EX_DFFQN_X1 r3_reg (.D(ECO_D_r3_reg), .CK(clk), .QN(r3_qn));
  EX_INV_X1 u_r3_inv (.A(r3_qn), .ZN(dout[3]));

  EX_TIELO_X1 u_tie (.ZN(tie0));
  EX_CLKBUF_X1 u_ckbuf (.A(clk), .Z(gclk2_b));
  EX_DFF_X1 r4_reg (.D(ECO_D_r4_reg), .CK(clk), .Q(dout[4]));
  EX_DFF_X1 r5_reg (.D(ECO_D_r5_reg), .CK(clk), .Q(dout[5]));

  cmp u_cmp (.a(dout[0]), .b(dout[1]), .y(hit));
endmodule
