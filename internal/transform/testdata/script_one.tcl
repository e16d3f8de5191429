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
# Source netlist : work/top.v
# Libraries      : libs/a.lib, libs/b.lib
# Groups         : 1
# Registers      : 1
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

# ==== [1/1] top : u_cg0 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en0
#   gated clock : gclk0
#   registers   : 1   mux cell: MUX2_X1
detachTerm r0_reg CK gclk0 -moduleBased top
attachTerm r0_reg CK clk -moduleBased top
addNet ECO_D_r0_reg -moduleBased top
addInst -cell MUX2_X1 -inst ECO_MUX_r0_reg -moduleBased top
attachTerm ECO_MUX_r0_reg A {q[3]} -moduleBased top
attachTerm ECO_MUX_r0_reg B {d[3]} -moduleBased top
attachTerm ECO_MUX_r0_reg S en0 -moduleBased top
attachTerm ECO_MUX_r0_reg Z ECO_D_r0_reg -moduleBased top
detachTerm r0_reg D {d[3]} -moduleBased top
attachTerm r0_reg D ECO_D_r0_reg -moduleBased top
deleteInst ant0 -moduleBased top
deleteInst u_cg0 -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk0 -moduleBased top }

