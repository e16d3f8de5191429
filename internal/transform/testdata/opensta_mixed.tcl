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
# OpenSTA / OpenROAD network edit commands, checked with
# OpenSTA 2.0.17 (Debian package opensta 0~20191111gitc018cb2).
# Usage (after read_liberty, read_verilog and link_design top):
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

# ==== [1/5] top : u_cg1 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en1
#   gated clock : gclk1
#   registers   : 2   mux cell: MUX2_X1
disconnect_pin gclk1_b r2_reg/CK
connect_pin clk r2_reg/CK
disconnect_pin gclk1_b r3_reg/CK
connect_pin clk r3_reg/CK
disconnect_pin gclk1 u_ckbuf/A
connect_pin clk u_ckbuf/A
make_net ECO_SEL_u_cg1
make_instance ECO_OR_u_cg1 OR2_X1
connect_pin en1 ECO_OR_u_cg1/A1
connect_pin scan_en ECO_OR_u_cg1/A2
connect_pin ECO_SEL_u_cg1 ECO_OR_u_cg1/ZN
make_net ECO_D_r2_reg
make_instance ECO_MUX_r2_reg MUX2_X1
connect_pin {dout[2]} ECO_MUX_r2_reg/A
connect_pin {din[2]} ECO_MUX_r2_reg/B
connect_pin ECO_SEL_u_cg1 ECO_MUX_r2_reg/S
connect_pin ECO_D_r2_reg ECO_MUX_r2_reg/Z
disconnect_pin {din[2]} r2_reg/D
connect_pin ECO_D_r2_reg r2_reg/D
make_net ECO_Q_r3_reg
make_instance ECO_INV_r3_reg INV_X1
connect_pin r3_qn ECO_INV_r3_reg/A
connect_pin ECO_Q_r3_reg ECO_INV_r3_reg/ZN
make_net ECO_D_r3_reg
make_instance ECO_MUX_r3_reg MUX2_X1
connect_pin ECO_Q_r3_reg ECO_MUX_r3_reg/A
connect_pin {din[3]} ECO_MUX_r3_reg/B
connect_pin ECO_SEL_u_cg1 ECO_MUX_r3_reg/S
connect_pin ECO_D_r3_reg ECO_MUX_r3_reg/Z
disconnect_pin {din[3]} r3_reg/D
connect_pin ECO_D_r3_reg r3_reg/D
delete_instance u_cg1
delete_net gclk1

# ==== [2/5] top : u_cg2 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en2
#   gated clock : gclk2
#   registers   : 1   mux cell: MUX2_X1
#   partial: the gate stays for output port gclk2 on gclk2; u_sub.clk (sub) on gclk2
disconnect_pin gclk2 r4_reg/CK
connect_pin clk r4_reg/CK
make_net ECO_D_r4_reg
make_instance ECO_MUX_r4_reg MUX2_X1
connect_pin {dout[4]} ECO_MUX_r4_reg/A
connect_pin {din[4]} ECO_MUX_r4_reg/B
connect_pin en2 ECO_MUX_r4_reg/S
connect_pin ECO_D_r4_reg ECO_MUX_r4_reg/Z
disconnect_pin {din[4]} r4_reg/D
connect_pin ECO_D_r4_reg r4_reg/D
# the gate stays: output port gclk2 on gclk2; u_sub.clk (sub) on gclk2

# ==== [3/5] top : u_cg3 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en3
#   gated clock : gclk3
#   registers   : 2   mux cell: MUX2_X1
make_net ECO_A_r6_reg
make_instance ECO_AND2_r6_reg AND2_X1
connect_pin a6 ECO_AND2_r6_reg/A1
connect_pin b6 ECO_AND2_r6_reg/A2
connect_pin ECO_A_r6_reg ECO_AND2_r6_reg/ZN
make_instance ECO_DFF_r6_reg DFFR_X1
connect_pin gclk3 ECO_DFF_r6_reg/CK
connect_pin rst_n ECO_DFF_r6_reg/RN
connect_pin q6_n ECO_DFF_r6_reg/QN
disconnect_pin q6 r6_reg/Q
connect_pin q6 ECO_DFF_r6_reg/Q
delete_instance r6_reg
disconnect_pin gclk3 ECO_DFF_r6_reg/CK
connect_pin clk ECO_DFF_r6_reg/CK
disconnect_pin gclk3 r7_reg/CK
connect_pin clk r7_reg/CK
make_net ECO_D_r6_reg
make_instance ECO_MUX_r6_reg MUX2_X1
connect_pin q6 ECO_MUX_r6_reg/A
connect_pin ECO_A_r6_reg ECO_MUX_r6_reg/B
connect_pin en3 ECO_MUX_r6_reg/S
connect_pin ECO_D_r6_reg ECO_MUX_r6_reg/Z
connect_pin ECO_D_r6_reg ECO_DFF_r6_reg/D
make_net ECO_D_r7_reg
make_instance ECO_MUX_r7_reg MUX2_X1
connect_pin q7 ECO_MUX_r7_reg/A
connect_pin d7 ECO_MUX_r7_reg/B
connect_pin en3 ECO_MUX_r7_reg/S
connect_pin ECO_D_r7_reg ECO_MUX_r7_reg/Z
disconnect_pin d7 r7_reg/D
connect_pin ECO_D_r7_reg r7_reg/D
delete_instance u_cg3
delete_net gclk3

# ==== [4/5] top : \cg$4[0] ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : \en$4
#   gated clock : \gclk{4
#   registers   : 1   mux cell: MUX2_X1
disconnect_pin "gclk{4" {r[0]$_DFF_P_/CK}
connect_pin clk [sta::find_pin {r[0]$_DFF_P_/CK}]
make_net {ECO_D_r[0]$_DFF_P_}
make_instance {ECO_MUX_r[0]$_DFF_P_} MUX2_X1
connect_pin {q"x"[0]} [sta::find_pin {ECO_MUX_r[0]$_DFF_P_/A}]
connect_pin {d\\[0]} [sta::find_pin {ECO_MUX_r[0]$_DFF_P_/B}]
connect_pin {en$4} [sta::find_pin {ECO_MUX_r[0]$_DFF_P_/S}]
connect_pin {ECO_D_r[0]$_DFF_P_} [sta::find_pin {ECO_MUX_r[0]$_DFF_P_/Z}]
disconnect_pin {d\\[0]} {r[0]$_DFF_P_/D}
connect_pin {ECO_D_r[0]$_DFF_P_} [sta::find_pin {r[0]$_DFF_P_/D}]
delete_instance {cg$4[0]}
delete_net "gclk{4"

# ==== [5/5] top : u_cg5 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : en5
#   gated clock : gclk5
#   registers   : 0   mux cell: MUX2_X1
delete_instance ant5a
delete_instance ant5b
delete_instance u_cg5
delete_net gclk5

