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
# Source netlist : w.v
# Libraries      : example.lib
# Groups         : 5
# Registers      : 6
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

# ==== [1/5] top : u_rem ====================================
#   ICG cell    : wrem (EX_ICGT_X1)
#   clock       : clk
#   enable      : en0
#   gated clock : g0
#   registers   : 2   mux cell: EX_MUX2_X1
detachTerm ra0 CK g0 -moduleBased top
attachTerm ra0 CK clk -moduleBased top
detachTerm ra1 CK g0 -moduleBased top
attachTerm ra1 CK clk -moduleBased top
addNet ECO_D_ra0 -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_ra0 -moduleBased top
attachTerm ECO_MUX_ra0 A {q[0]} -moduleBased top
attachTerm ECO_MUX_ra0 B {d[0]} -moduleBased top
attachTerm ECO_MUX_ra0 S en0 -moduleBased top
attachTerm ECO_MUX_ra0 Z ECO_D_ra0 -moduleBased top
detachTerm ra0 D {d[0]} -moduleBased top
attachTerm ra0 D ECO_D_ra0 -moduleBased top
addNet ECO_D_ra1 -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_ra1 -moduleBased top
attachTerm ECO_MUX_ra1 A {q[1]} -moduleBased top
attachTerm ECO_MUX_ra1 B {d[1]} -moduleBased top
attachTerm ECO_MUX_ra1 S en0 -moduleBased top
attachTerm ECO_MUX_ra1 Z ECO_D_ra1 -moduleBased top
detachTerm ra1 D {d[1]} -moduleBased top
attachTerm ra1 D ECO_D_ra1 -moduleBased top
deleteInst u_rem -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet g0 -moduleBased top }

# ==== [2/5] top : u_buf ====================================
#   ICG cell    : wbuf (EX_ICG_X1)
#   clock       : ckb
#   enable      : en1
#   gated clock : g1
#   registers   : 1   mux cell: EX_MUX2_X1
#   bypass: the gate is removed inside wbuf, registers keep their clock net
deleteInst u_cg -moduleBased wbuf
addInst -cell EX_CLKBUF_X1 -inst ECO_BYPASS_u_cg -moduleBased wbuf
attachTerm ECO_BYPASS_u_cg A ckb -moduleBased wbuf
attachTerm ECO_BYPASS_u_cg Z gck -moduleBased wbuf
addNet ECO_D_rb -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_rb -moduleBased top
attachTerm ECO_MUX_rb A {q[2]} -moduleBased top
attachTerm ECO_MUX_rb B {d[2]} -moduleBased top
attachTerm ECO_MUX_rb S en1 -moduleBased top
attachTerm ECO_MUX_rb Z ECO_D_rb -moduleBased top
detachTerm rb D {d[2]} -moduleBased top
attachTerm rb D ECO_D_rb -moduleBased top

# ==== [3/5] top : u_chain ====================================
#   ICG cell    : wchain (EX_ICG_X1)
#   clock       : ck
#   enable      : en2
#   gated clock : g2
#   registers   : 1   mux cell: EX_MUX2_X1
#   bypass: the gate is removed inside wchain, registers keep their clock net
detachTerm u_b1 A n1 -moduleBased wchain
attachTerm u_b1 A ck -moduleBased wchain
detachTerm u_b2 A n2 -moduleBased wchain
attachTerm u_b2 A ck -moduleBased wchain
deleteInst u_cg -moduleBased wchain
catch { deleteNet n1 -moduleBased wchain }
addNet ECO_D_rc -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_rc -moduleBased top
attachTerm ECO_MUX_rc A {q[3]} -moduleBased top
attachTerm ECO_MUX_rc B {d[3]} -moduleBased top
attachTerm ECO_MUX_rc S en2 -moduleBased top
attachTerm ECO_MUX_rc Z ECO_D_rc -moduleBased top
detachTerm rc D {d[3]} -moduleBased top
attachTerm rc D ECO_D_rc -moduleBased top

# ==== [4/5] top : u_en ====================================
#   ICG cell    : wen (EX_ICG_X1)
#   clock       : ck
#   enable      : en3
#   gated clock : g3
#   registers   : 1   mux cell: EX_MUX2_X1
#   bypass: the gate is removed inside wen, registers keep their clock net
deleteInst u_cg -moduleBased wen
addInst -cell EX_CLKBUF_X1 -inst ECO_BYPASS_u_cg -moduleBased wen
attachTerm ECO_BYPASS_u_cg A ck -moduleBased wen
attachTerm ECO_BYPASS_u_cg Z gck -moduleBased wen
addNet ECO_D_rd -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_rd -moduleBased top
attachTerm ECO_MUX_rd A {q[4]} -moduleBased top
attachTerm ECO_MUX_rd B {d[4]} -moduleBased top
attachTerm ECO_MUX_rd S en3 -moduleBased top
attachTerm ECO_MUX_rd Z ECO_D_rd -moduleBased top
detachTerm rd D {d[4]} -moduleBased top
attachTerm rd D ECO_D_rd -moduleBased top

# ==== [5/5] top : u_tst ====================================
#   ICG cell    : wtest (EX_ICGT_X1)
#   clock       : clk
#   enable      : en4
#   gated clock : g4
#   registers   : 1   mux cell: EX_MUX2_X1
detachTerm re CK g4 -moduleBased top
attachTerm re CK clk -moduleBased top
addNet ECO_SEL_u_tst -moduleBased top
addInst -cell EX_OR2_X1 -inst ECO_OR_u_tst -moduleBased top
attachTerm ECO_OR_u_tst A1 en4 -moduleBased top
attachTerm ECO_OR_u_tst A2 scan -moduleBased top
attachTerm ECO_OR_u_tst ZN ECO_SEL_u_tst -moduleBased top
addNet ECO_D_re -moduleBased top
addInst -cell EX_MUX2_X1 -inst ECO_MUX_re -moduleBased top
attachTerm ECO_MUX_re A {q[5]} -moduleBased top
attachTerm ECO_MUX_re B {d[5]} -moduleBased top
attachTerm ECO_MUX_re S ECO_SEL_u_tst -moduleBased top
attachTerm ECO_MUX_re Z ECO_D_re -moduleBased top
detachTerm re D {d[5]} -moduleBased top
attachTerm re D ECO_D_re -moduleBased top
deleteInst u_tst -moduleBased top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet g4 -moduleBased top }

