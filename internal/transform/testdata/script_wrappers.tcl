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
# Source netlist : soc.v
# Groups         : 3
# Registers      : 3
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

# ==== [1/3] core : u_cgw ====================================
#   ICG cell    : cg_wrap (CLKGATE_X1)
#   clock       : clk
#   enable      : en_w
#   gated clock : gclk_w
#   registers   : 1   mux cell: MUX2_X1
detachTerm rw_reg CK gclk_w -moduleBased core
attachTerm rw_reg CK clk -moduleBased core
addNet ECO_D_rw_reg -moduleBased core
addInst -cell MUX2_X1 -inst ECO_MUX_rw_reg -moduleBased core
attachTerm ECO_MUX_rw_reg A qw -moduleBased core
attachTerm ECO_MUX_rw_reg B dw -moduleBased core
attachTerm ECO_MUX_rw_reg S en_w -moduleBased core
attachTerm ECO_MUX_rw_reg Z ECO_D_rw_reg -moduleBased core
detachTerm rw_reg D dw -moduleBased core
attachTerm rw_reg D ECO_D_rw_reg -moduleBased core
deleteInst u_cgw -moduleBased core
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gclk_w -moduleBased core }

# ==== [2/3] core : u_cgb ====================================
#   ICG cell    : cg_buf (CLKGATE_X1)
#   clock       : ck
#   enable      : en_b
#   gated clock : gclk_b
#   registers   : 1   mux cell: MUX2_X1
#   bypass: the gate is removed inside cg_buf, registers keep their clock net
deleteInst icg -moduleBased cg_buf
addInst -cell CLKBUF_X1 -inst ECO_BYPASS_icg -moduleBased cg_buf
attachTerm ECO_BYPASS_icg A ck -moduleBased cg_buf
attachTerm ECO_BYPASS_icg Z gck -moduleBased cg_buf
addNet ECO_D_rb_reg -moduleBased core
addInst -cell MUX2_X1 -inst ECO_MUX_rb_reg -moduleBased core
attachTerm ECO_MUX_rb_reg A qb -moduleBased core
attachTerm ECO_MUX_rb_reg B db -moduleBased core
attachTerm ECO_MUX_rb_reg S en_b -moduleBased core
attachTerm ECO_MUX_rb_reg Z ECO_D_rb_reg -moduleBased core
detachTerm rb_reg D db -moduleBased core
attachTerm rb_reg D ECO_D_rb_reg -moduleBased core

# ==== [3/3] core : u_cgn ====================================
#   ICG cell    : cg_nobuf (CLKGATE_X1)
#   clock       : ck
#   enable      : en_n
#   gated clock : gclk_n
#   registers   : 1   mux cell: MUX2_X1
#   bypass: the gate is removed inside cg_nobuf, registers keep their clock net
detachTerm ff_a CK gck_i -moduleBased cg_nobuf
attachTerm ff_a CK ck -moduleBased cg_nobuf
detachTerm ff_b CK gck_i -moduleBased cg_nobuf
attachTerm ff_b CK ck -moduleBased cg_nobuf
deleteInst icg -moduleBased cg_nobuf
catch { deleteNet gck_i -moduleBased cg_nobuf }
addNet ECO_D_rn_reg -moduleBased core
addInst -cell MUX2_X1 -inst ECO_MUX_rn_reg -moduleBased core
attachTerm ECO_MUX_rn_reg A qn -moduleBased core
attachTerm ECO_MUX_rn_reg B dn -moduleBased core
attachTerm ECO_MUX_rn_reg S en_n -moduleBased core
attachTerm ECO_MUX_rn_reg Z ECO_D_rn_reg -moduleBased core
detachTerm rn_reg D dn -moduleBased core
attachTerm rn_reg D ECO_D_rn_reg -moduleBased core

