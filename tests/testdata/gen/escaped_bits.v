// Nets that are bits of escaped buses, the way newer OpenLane releases write
// them: the clock, the enable, the test pin and the register D and Q pins.
module top (clk, en, se, din, dout);
  input clk, en, se;
  input [2:0] din;
  output [2:0] dout;
  wire [0:0] \soc.pwm.en , \soc.ck , \soc.gck , \soc.se ;
  wire [2:0] \soc.pwm.d , \soc.pwm.q ;
  wire [1:0] \ck ;
  EX_BUF_X1 u_en (.A(en), .Z(\soc.pwm.en [0]));
  EX_BUF_X1 u_se (.A(se), .Z(\soc.se [0]));
  EX_CLKBUF_X1 u_ck (.A(clk), .Z(\soc.ck [0]));
  EX_CLKBUF_X1 u_ck1 (.A(clk), .Z(\ck [1]));
  EX_BUF_X1 u_d0 (.A(din[0]), .Z(\soc.pwm.d [0]));
  EX_BUF_X1 u_d1 (.A(din[1]), .Z(\soc.pwm.d [1]));
  EX_BUF_X1 u_d2 (.A(din[2]), .Z(\soc.pwm.d [2]));
  EX_ICGT_X1 \soc.cg (.CK(\soc.ck [0]), .E(\soc.pwm.en [0]), .SE(\soc.se [0]), .GCK(\soc.gck [0]));
  EX_DFF_X1 \soc.r0_reg (.D(\soc.pwm.d [0]), .CK(\soc.gck [0]), .Q(\soc.pwm.q [0]));
  EX_DFFQN_X1 \soc.r1_reg (.D(\soc.pwm.d [1]), .CK(\soc.gck [0]), .QN(\soc.pwm.q [1]));
  EX_ICG_X1 u_cg2 (.CK(\ck [1]), .E(\soc.pwm.en [0]), .GCK(\ck [0]));
  EX_DFF_X1 r2_reg (.D(\soc.pwm.d [2]), .CK(\ck [0]), .Q(\soc.pwm.q [2]));
  EX_BUF_X1 u_q0 (.A(\soc.pwm.q [0]), .Z(dout[0]));
  EX_INV_X1 u_q1 (.A(\soc.pwm.q [1]), .ZN(dout[1]));
  EX_BUF_X1 u_q2 (.A(\soc.pwm.q [2]), .Z(dout[2]));
endmodule
