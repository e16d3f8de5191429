# ---------------------------------------------------------------------------
# KELVANE: replace integrated clock gates by data gating (MUX2 on the D pin)
#
# For every integrated clock gate (liberty clock_gating_integrated_cell) the
# gate in front of the clock is removed, every register it clocked is moved
# to the ungated clock and its D pin is fed through a MUX2:
#
#     D' = EN ? D : Q          (S = EN, A1 = D, A0 = Q)
#
# Behaviour is unchanged: a register only captures D on the active clock
# edge when EN is high, otherwise it holds Q.
#
# Source netlist : example.v
# Libraries      : example.lib
# Groups         : 3
# Registers      : 6
# QN only regs   : 1 (an inverter per register feeds mux A0)
#
# Usage in Innovus (after the design and libraries are loaded):
#     source this_file.tcl
#     checkPlace ; refinePlace -eco true ; ecoRoute
#     checkDesign -all ; timeDesign -postRoute
#
# Net names containing '[' or ']' are braced ({net[3]}) on purpose: an
# unbraced [3] would be Tcl command substitution.
# ---------------------------------------------------------------------------

setEcoMode -honorDontTouch false -LEQCheck false -refinePlace false -updateTiming false

# ==== [1/3] top : u_cg0 ====================================
#   ICG cell    : EX_ICG_X1 (EX_ICG_X1)
#   clock       : clk
#   enable      : en0
#   gated clock : gclk0
#   registers   : 2   mux cell: EX_MUX2_X1
detachTerm r0_reg CK gclk0 -moduleBased top
attachTerm r0_reg CK clk -moduleBased top
detachTerm r1_reg CK gclk0 -moduleBased top
attachTerm r1_reg CK clk -moduleBased top
addNet ECO_D_r0_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r0_reg -moduleBased top
attachTerm ECO_MUX_r0_reg A {dout[0]} -moduleBased top
attachTerm ECO_MUX_r0_reg B {din[0]} -moduleBased top
attachTerm ECO_MUX_r0_reg S en0 -moduleBased top
attachTerm ECO_MUX_r0_reg Z ECO_D_r0_reg -moduleBased top
detachTerm r0_reg D {din[0]} -moduleBased top
attachTerm r0_reg D ECO_D_r0_reg -moduleBased top
addNet ECO_D_r1_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r1_reg -moduleBased top
attachTerm ECO_MUX_r1_reg A {dout[1]} -moduleBased top
attachTerm ECO_MUX_r1_reg B {din[1]} -moduleBased top
attachTerm ECO_MUX_r1_reg S en0 -moduleBased top
attachTerm ECO_MUX_r1_reg Z ECO_D_r1_reg -moduleBased top
detachTerm r1_reg D {din[1]} -moduleBased top
attachTerm r1_reg D ECO_D_r1_reg -moduleBased top
deleteInst u_cg0 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk0 -moduleBased top }

# ==== [2/3] top : u_cg1 ====================================
#   ICG cell    : EX_ICGT_X1 (EX_ICGT_X1)
#   clock       : clk
#   enable      : en1
#   gated clock : gclk1
#   registers   : 2   mux cell: EX_MUX2_X1
detachTerm r2_reg CK gclk1 -moduleBased top
attachTerm r2_reg CK clk -moduleBased top
detachTerm r3_reg CK gclk1 -moduleBased top
attachTerm r3_reg CK clk -moduleBased top
addNet ECO_SEL_u_cg1 -moduleBased top
addInst -cell EX_OR2_X1 -inst ECO_OR_u_cg1 -moduleBased top
attachTerm ECO_OR_u_cg1 A1 en1 -moduleBased top
attachTerm ECO_OR_u_cg1 A2 scan_en -moduleBased top
attachTerm ECO_OR_u_cg1 ZN ECO_SEL_u_cg1 -moduleBased top
addNet ECO_D_r2_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r2_reg -moduleBased top
attachTerm ECO_MUX_r2_reg A {dout[2]} -moduleBased top
attachTerm ECO_MUX_r2_reg B {din[2]} -moduleBased top
attachTerm ECO_MUX_r2_reg S ECO_SEL_u_cg1 -moduleBased top
attachTerm ECO_MUX_r2_reg Z ECO_D_r2_reg -moduleBased top
detachTerm r2_reg D {din[2]} -moduleBased top
attachTerm r2_reg D ECO_D_r2_reg -moduleBased top
addNet ECO_Q_r3_reg -moduleBased top
addInst -cell EX_INV_X1 -inst ECO_INV_r3_reg -moduleBased top
attachTerm ECO_INV_r3_reg A r3_qn -moduleBased top
attachTerm ECO_INV_r3_reg ZN ECO_Q_r3_reg -moduleBased top
addNet ECO_D_r3_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r3_reg -moduleBased top
attachTerm ECO_MUX_r3_reg A ECO_Q_r3_reg -moduleBased top
attachTerm ECO_MUX_r3_reg B {din[3]} -moduleBased top
attachTerm ECO_MUX_r3_reg S ECO_SEL_u_cg1 -moduleBased top
attachTerm ECO_MUX_r3_reg Z ECO_D_r3_reg -moduleBased top
detachTerm r3_reg D {din[3]} -moduleBased top
attachTerm r3_reg D ECO_D_r3_reg -moduleBased top
deleteInst u_cg1 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk1 -moduleBased top }

# ==== [3/3] top : u_cg2 ====================================
#   ICG cell    : EX_ICGT_X1 (EX_ICGT_X1)
#   clock       : clk
#   enable      : en2
#   gated clock : gclk2
#   registers   : 2   mux cell: EX_MUX2_X1
detachTerm r4_reg CK gclk2_b -moduleBased top
attachTerm r4_reg CK clk -moduleBased top
detachTerm r5_reg CK gclk2_b -moduleBased top
attachTerm r5_reg CK clk -moduleBased top
detachTerm u_ckbuf A gclk2 -moduleBased top
attachTerm u_ckbuf A clk -moduleBased top
addNet ECO_D_r4_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r4_reg -moduleBased top
attachTerm ECO_MUX_r4_reg A {dout[4]} -moduleBased top
attachTerm ECO_MUX_r4_reg B {din[4]} -moduleBased top
attachTerm ECO_MUX_r4_reg S en2 -moduleBased top
attachTerm ECO_MUX_r4_reg Z ECO_D_r4_reg -moduleBased top
detachTerm r4_reg D {din[4]} -moduleBased top
attachTerm r4_reg D ECO_D_r4_reg -moduleBased top
addNet ECO_D_r5_reg -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_r5_reg -moduleBased top
attachTerm ECO_MUX_r5_reg A {dout[5]} -moduleBased top
attachTerm ECO_MUX_r5_reg B {din[5]} -moduleBased top
attachTerm ECO_MUX_r5_reg S en2 -moduleBased top
attachTerm ECO_MUX_r5_reg Z ECO_D_r5_reg -moduleBased top
detachTerm r5_reg D {din[5]} -moduleBased top
attachTerm r5_reg D ECO_D_r5_reg -moduleBased top
deleteInst u_cg2 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk2 -moduleBased top }

