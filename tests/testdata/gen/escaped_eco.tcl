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
# Source netlist : esc.v
# Libraries      : example.lib
# Groups         : 1
# Registers      : 2
# QN only regs   : 1 (an inverter per register feeds mux A0)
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

# ==== [1/1] top : \u_cg{0}$x ====================================
#   ICG cell    : EX_ICGT_X1 (EX_ICGT_X1)
#   clock       : clk
#   enable      : \en$[0]
#   gated clock : \gck\ 
#   registers   : 2   mux cell: EX_MUX2_X1
#   partial: the gate stays for output port \gck\ on \gck\ 
detachTerm {\r[0]$_DFF_P_} CK "\\gck\\" -moduleBased top
attachTerm {\r[0]$_DFF_P_} CK clk -moduleBased top
detachTerm "\\r}1" CK "\\gck\\" -moduleBased top
attachTerm "\\r}1" CK clk -moduleBased top
addNet "\\ECO_SEL_u_cg{0}\$x" -moduleBased top
addInst -cell EX_OR2_X1 -inst "\\ECO_OR_u_cg{0}\$x" -moduleBased top
attachTerm "\\ECO_OR_u_cg{0}\$x" A1 {\en$[0]} -moduleBased top
attachTerm "\\ECO_OR_u_cg{0}\$x" A2 "\\se}x" -moduleBased top
attachTerm "\\ECO_OR_u_cg{0}\$x" ZN "\\ECO_SEL_u_cg{0}\$x" -moduleBased top
addNet {\ECO_D_r[0]$_DFF_P_} -moduleBased top
addInst -cell EX_MUX2_X1 -inst {\ECO_MUX_r[0]$_DFF_P_} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} A "\\q{0" -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} B {\d\[0]} -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} S "\\ECO_SEL_u_cg{0}\$x" -moduleBased top
attachTerm {\ECO_MUX_r[0]$_DFF_P_} Z {\ECO_D_r[0]$_DFF_P_} -moduleBased top
detachTerm {\r[0]$_DFF_P_} D {\d\[0]} -moduleBased top
attachTerm {\r[0]$_DFF_P_} D {\ECO_D_r[0]$_DFF_P_} -moduleBased top
addNet "\\ECO_Q_r}1" -moduleBased top
addInst -cell EX_INV_X1 -inst "\\ECO_INV_r}1" -moduleBased top
attachTerm "\\ECO_INV_r}1" A {\qn"1} -moduleBased top
attachTerm "\\ECO_INV_r}1" ZN "\\ECO_Q_r}1" -moduleBased top
addNet "\\ECO_D_r}1" -moduleBased top
addInst -cell EX_MUX2_X1 -inst "\\ECO_MUX_r}1" -moduleBased top
attachTerm "\\ECO_MUX_r}1" A "\\ECO_Q_r}1" -moduleBased top
attachTerm "\\ECO_MUX_r}1" B {d[1]} -moduleBased top
attachTerm "\\ECO_MUX_r}1" S "\\ECO_SEL_u_cg{0}\$x" -moduleBased top
attachTerm "\\ECO_MUX_r}1" Z "\\ECO_D_r}1" -moduleBased top
detachTerm "\\r}1" D {d[1]} -moduleBased top
attachTerm "\\r}1" D "\\ECO_D_r}1" -moduleBased top
# the gate stays: output port \gck\ on \gck\ 

