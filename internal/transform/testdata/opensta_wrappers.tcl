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
# OpenSTA / OpenROAD network edit commands, checked with
# OpenSTA 2.0.17 (Debian package opensta 0~20191111gitc018cb2).
# Usage (after read_liberty, read_verilog and link_design soc):
#     source this_file.tcl
#     write_verilog eco.v
#
# Instances and nets are named by their path from the top instance; the
# edits of a module that is instantiated more than once are written once
# per instance path. Where a command cannot take a name as text (connect_pin
# splits only paths of letters, digits, '_' and a final [n]; a name must be
# one Tcl list element), the object that sta::find_pin, sta::find_net or
# sta::find_liberty_cell finds is passed instead. Supply pins of the new
# cells are left to the flow's global connection rules, as for the Innovus
# script.
# ---------------------------------------------------------------------------

# ==== [1/3] core : u_cgw ====================================
#   ICG cell    : cg_wrap (CLKGATE_X1)
#   clock       : clk
#   enable      : en_w
#   gated clock : gclk_w
#   registers   : 1   mux cell: MUX2_X1
#   at u_core0
disconnect_pin u_core0/gclk_w u_core0/rw_reg/CK
connect_pin u_core0/clk u_core0/rw_reg/CK
make_net u_core0/ECO_D_rw_reg
make_instance u_core0/ECO_MUX_rw_reg MUX2_X1
connect_pin u_core0/qw u_core0/ECO_MUX_rw_reg/A
connect_pin u_core0/dw u_core0/ECO_MUX_rw_reg/B
connect_pin u_core0/en_w u_core0/ECO_MUX_rw_reg/S
connect_pin u_core0/ECO_D_rw_reg u_core0/ECO_MUX_rw_reg/Z
disconnect_pin u_core0/dw u_core0/rw_reg/D
connect_pin u_core0/ECO_D_rw_reg u_core0/rw_reg/D
delete_instance u_core0/u_cgw
delete_net u_core0/gclk_w
#   at u_core1
disconnect_pin u_core1/gclk_w u_core1/rw_reg/CK
connect_pin u_core1/clk u_core1/rw_reg/CK
make_net u_core1/ECO_D_rw_reg
make_instance u_core1/ECO_MUX_rw_reg MUX2_X1
connect_pin u_core1/qw u_core1/ECO_MUX_rw_reg/A
connect_pin u_core1/dw u_core1/ECO_MUX_rw_reg/B
connect_pin u_core1/en_w u_core1/ECO_MUX_rw_reg/S
connect_pin u_core1/ECO_D_rw_reg u_core1/ECO_MUX_rw_reg/Z
disconnect_pin u_core1/dw u_core1/rw_reg/D
connect_pin u_core1/ECO_D_rw_reg u_core1/rw_reg/D
delete_instance u_core1/u_cgw
delete_net u_core1/gclk_w
#   at u_core2
disconnect_pin u_core2/gclk_w u_core2/rw_reg/CK
connect_pin u_core2/clk u_core2/rw_reg/CK
make_net u_core2/ECO_D_rw_reg
make_instance u_core2/ECO_MUX_rw_reg MUX2_X1
connect_pin u_core2/qw u_core2/ECO_MUX_rw_reg/A
connect_pin u_core2/dw u_core2/ECO_MUX_rw_reg/B
connect_pin u_core2/en_w u_core2/ECO_MUX_rw_reg/S
connect_pin u_core2/ECO_D_rw_reg u_core2/ECO_MUX_rw_reg/Z
disconnect_pin u_core2/dw u_core2/rw_reg/D
connect_pin u_core2/ECO_D_rw_reg u_core2/rw_reg/D
delete_instance u_core2/u_cgw
delete_net u_core2/gclk_w

# ==== [2/3] core : u_cgb ====================================
#   ICG cell    : cg_buf (CLKGATE_X1)
#   clock       : ck
#   enable      : en_b
#   gated clock : gclk_b
#   registers   : 1   mux cell: MUX2_X1
#   at u_core0
#   bypass: the gate is removed inside u_core0/u_cgb, registers keep their clock net
delete_instance u_core0/u_cgb/icg
make_instance u_core0/u_cgb/ECO_BYPASS_icg CLKBUF_X1
connect_pin u_core0/u_cgb/ck u_core0/u_cgb/ECO_BYPASS_icg/A
connect_pin u_core0/u_cgb/gck u_core0/u_cgb/ECO_BYPASS_icg/Z
make_net u_core0/ECO_D_rb_reg
make_instance u_core0/ECO_MUX_rb_reg MUX2_X1
connect_pin u_core0/qb u_core0/ECO_MUX_rb_reg/A
connect_pin u_core0/db u_core0/ECO_MUX_rb_reg/B
connect_pin u_core0/en_b u_core0/ECO_MUX_rb_reg/S
connect_pin u_core0/ECO_D_rb_reg u_core0/ECO_MUX_rb_reg/Z
disconnect_pin u_core0/db u_core0/rb_reg/D
connect_pin u_core0/ECO_D_rb_reg u_core0/rb_reg/D
#   at u_core1
#   bypass: the gate is removed inside u_core1/u_cgb, registers keep their clock net
delete_instance u_core1/u_cgb/icg
make_instance u_core1/u_cgb/ECO_BYPASS_icg CLKBUF_X1
connect_pin u_core1/u_cgb/ck u_core1/u_cgb/ECO_BYPASS_icg/A
connect_pin u_core1/u_cgb/gck u_core1/u_cgb/ECO_BYPASS_icg/Z
make_net u_core1/ECO_D_rb_reg
make_instance u_core1/ECO_MUX_rb_reg MUX2_X1
connect_pin u_core1/qb u_core1/ECO_MUX_rb_reg/A
connect_pin u_core1/db u_core1/ECO_MUX_rb_reg/B
connect_pin u_core1/en_b u_core1/ECO_MUX_rb_reg/S
connect_pin u_core1/ECO_D_rb_reg u_core1/ECO_MUX_rb_reg/Z
disconnect_pin u_core1/db u_core1/rb_reg/D
connect_pin u_core1/ECO_D_rb_reg u_core1/rb_reg/D
#   at u_core2
#   bypass: the gate is removed inside u_core2/u_cgb, registers keep their clock net
delete_instance u_core2/u_cgb/icg
make_instance u_core2/u_cgb/ECO_BYPASS_icg CLKBUF_X1
connect_pin u_core2/u_cgb/ck u_core2/u_cgb/ECO_BYPASS_icg/A
connect_pin u_core2/u_cgb/gck u_core2/u_cgb/ECO_BYPASS_icg/Z
make_net u_core2/ECO_D_rb_reg
make_instance u_core2/ECO_MUX_rb_reg MUX2_X1
connect_pin u_core2/qb u_core2/ECO_MUX_rb_reg/A
connect_pin u_core2/db u_core2/ECO_MUX_rb_reg/B
connect_pin u_core2/en_b u_core2/ECO_MUX_rb_reg/S
connect_pin u_core2/ECO_D_rb_reg u_core2/ECO_MUX_rb_reg/Z
disconnect_pin u_core2/db u_core2/rb_reg/D
connect_pin u_core2/ECO_D_rb_reg u_core2/rb_reg/D

# ==== [3/3] core : u_cgn ====================================
#   ICG cell    : cg_nobuf (CLKGATE_X1)
#   clock       : ck
#   enable      : en_n
#   gated clock : gclk_n
#   registers   : 1   mux cell: MUX2_X1
#   at u_core0
#   bypass: the gate is removed inside u_core0/u_cgn, registers keep their clock net
disconnect_pin u_core0/u_cgn/gck_i u_core0/u_cgn/ff_a/CK
connect_pin u_core0/u_cgn/ck u_core0/u_cgn/ff_a/CK
disconnect_pin u_core0/u_cgn/gck_i u_core0/u_cgn/ff_b/CK
connect_pin u_core0/u_cgn/ck u_core0/u_cgn/ff_b/CK
delete_instance u_core0/u_cgn/icg
delete_net u_core0/u_cgn/gck_i
make_net u_core0/ECO_D_rn_reg
make_instance u_core0/ECO_MUX_rn_reg MUX2_X1
connect_pin u_core0/qn u_core0/ECO_MUX_rn_reg/A
connect_pin u_core0/dn u_core0/ECO_MUX_rn_reg/B
connect_pin u_core0/en_n u_core0/ECO_MUX_rn_reg/S
connect_pin u_core0/ECO_D_rn_reg u_core0/ECO_MUX_rn_reg/Z
disconnect_pin u_core0/dn u_core0/rn_reg/D
connect_pin u_core0/ECO_D_rn_reg u_core0/rn_reg/D
#   at u_core1
#   bypass: the gate is removed inside u_core1/u_cgn, registers keep their clock net
disconnect_pin u_core1/u_cgn/gck_i u_core1/u_cgn/ff_a/CK
connect_pin u_core1/u_cgn/ck u_core1/u_cgn/ff_a/CK
disconnect_pin u_core1/u_cgn/gck_i u_core1/u_cgn/ff_b/CK
connect_pin u_core1/u_cgn/ck u_core1/u_cgn/ff_b/CK
delete_instance u_core1/u_cgn/icg
delete_net u_core1/u_cgn/gck_i
make_net u_core1/ECO_D_rn_reg
make_instance u_core1/ECO_MUX_rn_reg MUX2_X1
connect_pin u_core1/qn u_core1/ECO_MUX_rn_reg/A
connect_pin u_core1/dn u_core1/ECO_MUX_rn_reg/B
connect_pin u_core1/en_n u_core1/ECO_MUX_rn_reg/S
connect_pin u_core1/ECO_D_rn_reg u_core1/ECO_MUX_rn_reg/Z
disconnect_pin u_core1/dn u_core1/rn_reg/D
connect_pin u_core1/ECO_D_rn_reg u_core1/rn_reg/D
#   at u_core2
#   bypass: the gate is removed inside u_core2/u_cgn, registers keep their clock net
disconnect_pin u_core2/u_cgn/gck_i u_core2/u_cgn/ff_a/CK
connect_pin u_core2/u_cgn/ck u_core2/u_cgn/ff_a/CK
disconnect_pin u_core2/u_cgn/gck_i u_core2/u_cgn/ff_b/CK
connect_pin u_core2/u_cgn/ck u_core2/u_cgn/ff_b/CK
delete_instance u_core2/u_cgn/icg
delete_net u_core2/u_cgn/gck_i
make_net u_core2/ECO_D_rn_reg
make_instance u_core2/ECO_MUX_rn_reg MUX2_X1
connect_pin u_core2/qn u_core2/ECO_MUX_rn_reg/A
connect_pin u_core2/dn u_core2/ECO_MUX_rn_reg/B
connect_pin u_core2/en_n u_core2/ECO_MUX_rn_reg/S
connect_pin u_core2/ECO_D_rn_reg u_core2/ECO_MUX_rn_reg/Z
disconnect_pin u_core2/dn u_core2/rn_reg/D
connect_pin u_core2/ECO_D_rn_reg u_core2/rn_reg/D

