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
# Source netlist : chip.v
# Libraries      : cells.lib
# Selection      : u_cg* top/u_cg9
# Groups         : 5
# Registers      : 6
# QN only regs   : 1 (an inverter per register feeds mux A0)
# Split regs     : 1 (compound cell split into flop + gate)
# Partial groups : 1 (the gated clock also drives a sub-block or a port,
#                  the gate is kept for those legs and only the registers
#                  that can be separated from them are converted)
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

# ==== [1/5] top : u_cg1 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en1
#   gated clock : gclk1
#   registers   : 2   mux cell: MUX2_X1
detachTerm r2_reg CK gclk1_b -moduleBased top
attachTerm r2_reg CK clk -moduleBased top
detachTerm r3_reg CK gclk1_b -moduleBased top
attachTerm r3_reg CK clk -moduleBased top
detachTerm u_ckbuf A gclk1 -moduleBased top
attachTerm u_ckbuf A clk -moduleBased top
addNet ECO_SEL_u_cg1 -moduleBased top
addInst -cell OR2_X1 -inst ECO_OR_u_cg1 -moduleBased top
attachTerm ECO_OR_u_cg1 A1 en1 -moduleBased top
attachTerm ECO_OR_u_cg1 A2 scan_en -moduleBased top
attachTerm ECO_OR_u_cg1 ZN ECO_SEL_u_cg1 -moduleBased top
addNet ECO_D_r2_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r2_reg -moduleBased top
attachTerm ECO_MUX_r2_reg A {dout[2]} -moduleBased top
attachTerm ECO_MUX_r2_reg B {din[2]} -moduleBased top
attachTerm ECO_MUX_r2_reg S ECO_SEL_u_cg1 -moduleBased top
attachTerm ECO_MUX_r2_reg Z ECO_D_r2_reg -moduleBased top
detachTerm r2_reg D {din[2]} -moduleBased top
attachTerm r2_reg D ECO_D_r2_reg -moduleBased top
addNet ECO_Q_r3_reg -moduleBased top
addInst -cell INV_X1 -inst ECO_INV_r3_reg -moduleBased top
attachTerm ECO_INV_r3_reg A r3_qn -moduleBased top
attachTerm ECO_INV_r3_reg ZN ECO_Q_r3_reg -moduleBased top
addNet ECO_D_r3_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r3_reg -moduleBased top
attachTerm ECO_MUX_r3_reg A ECO_Q_r3_reg -moduleBased top
attachTerm ECO_MUX_r3_reg B {din[3]} -moduleBased top
attachTerm ECO_MUX_r3_reg S ECO_SEL_u_cg1 -moduleBased top
attachTerm ECO_MUX_r3_reg Z ECO_D_r3_reg -moduleBased top
detachTerm r3_reg D {din[3]} -moduleBased top
attachTerm r3_reg D ECO_D_r3_reg -moduleBased top
deleteInst u_cg1 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk1 -moduleBased top }

# ==== [2/5] top : u_cg2 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en2
#   gated clock : gclk2
#   registers   : 1   mux cell: MUX2_X1
#   partial: the gate stays for output port gclk2 on gclk2; u_sub.clk (sub) on gclk2
detachTerm r4_reg CK gclk2 -moduleBased top
attachTerm r4_reg CK clk -moduleBased top
addNet ECO_D_r4_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r4_reg -moduleBased top
attachTerm ECO_MUX_r4_reg A {dout[4]} -moduleBased top
attachTerm ECO_MUX_r4_reg B {din[4]} -moduleBased top
attachTerm ECO_MUX_r4_reg S en2 -moduleBased top
attachTerm ECO_MUX_r4_reg Z ECO_D_r4_reg -moduleBased top
detachTerm r4_reg D {din[4]} -moduleBased top
attachTerm r4_reg D ECO_D_r4_reg -moduleBased top
# the gate stays: output port gclk2 on gclk2; u_sub.clk (sub) on gclk2

# ==== [3/5] top : u_cg3 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en3
#   gated clock : gclk3
#   registers   : 2   mux cell: MUX2_X1
addNet ECO_A_r6_reg -moduleBased top
addInst -cell AND2_X1 -inst ECO_AND2_r6_reg -moduleBased top
attachTerm ECO_AND2_r6_reg A1 a6 -moduleBased top
attachTerm ECO_AND2_r6_reg A2 b6 -moduleBased top
attachTerm ECO_AND2_r6_reg ZN ECO_A_r6_reg -moduleBased top
addInst -cell DFFR_X1 -inst ECO_DFF_r6_reg -moduleBased top
attachTerm ECO_DFF_r6_reg CK gclk3 -moduleBased top
attachTerm ECO_DFF_r6_reg RN rst_n -moduleBased top
attachTerm ECO_DFF_r6_reg QN q6_n -moduleBased top
detachTerm r6_reg Q q6 -moduleBased top
attachTerm ECO_DFF_r6_reg Q q6 -moduleBased top
deleteInst r6_reg -moduleBased top
detachTerm ECO_DFF_r6_reg CK gclk3 -moduleBased top
attachTerm ECO_DFF_r6_reg CK clk -moduleBased top
detachTerm r7_reg CK gclk3 -moduleBased top
attachTerm r7_reg CK clk -moduleBased top
addNet ECO_D_r6_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r6_reg -moduleBased top
attachTerm ECO_MUX_r6_reg A q6 -moduleBased top
attachTerm ECO_MUX_r6_reg B ECO_A_r6_reg -moduleBased top
attachTerm ECO_MUX_r6_reg S en3 -moduleBased top
attachTerm ECO_MUX_r6_reg Z ECO_D_r6_reg -moduleBased top
attachTerm ECO_DFF_r6_reg D ECO_D_r6_reg -moduleBased top
addNet ECO_D_r7_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r7_reg -moduleBased top
attachTerm ECO_MUX_r7_reg A q7 -moduleBased top
attachTerm ECO_MUX_r7_reg B d7 -moduleBased top
attachTerm ECO_MUX_r7_reg S en3 -moduleBased top
attachTerm ECO_MUX_r7_reg Z ECO_D_r7_reg -moduleBased top
detachTerm r7_reg D d7 -moduleBased top
attachTerm r7_reg D ECO_D_r7_reg -moduleBased top
deleteInst u_cg3 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk3 -moduleBased top }

# ==== [4/5] top : \cg$4[0] ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : \en$4
#   gated clock : \gclk{4
#   registers   : 1   mux cell: MUX2_X1
detachTerm {\r[0]$_DFF_P_} CK "\\gclk{4" -moduleBased top
attachTerm {\r[0]$_DFF_P_} CK clk -moduleBased top
addNet {\ECO_D_r[0]$_DFF_P_} -moduleBased top
addInst -cell MUX2_X1 -inst {\ECO_MUX_r[0]$_DFF_P_} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} A {\q"x"[0]} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} B {\d\[0]} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} S {\en$4} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} Z {\ECO_D_r[0]$_DFF_P_} -moduleBased top
detachTerm {\r[0]$_DFF_P_} D {\d\[0]} -moduleBased top
attachTerm {\r[0]$_DFF_P_} D {\ECO_D_r[0]$_DFF_P_} -moduleBased top
deleteInst {\cg$4[0]} -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet "\\gclk\{4" -moduleBased top }

# ==== [5/5] top : u_cg5 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en5
#   gated clock : gclk5
#   registers   : 0   mux cell: MUX2_X1
deleteInst ant5a -moduleBased top
deleteInst ant5b -moduleBased top
deleteInst u_cg5 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk5 -moduleBased top }

