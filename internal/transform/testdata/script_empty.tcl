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
# Source netlist : empty.v
# Groups         : 0
# Registers      : 0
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

