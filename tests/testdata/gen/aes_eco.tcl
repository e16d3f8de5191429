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
# Source netlist : netlists/aes_nangate45_gated.v
# Libraries      : libs/nangate45/nangate45_typ.lib
# Groups         : 9
# Registers      : 401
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

# ==== [1/9] aes_cipher_top : clk_gate_0 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_7
#   gated clock : gated_clk_8
#   registers   : 48   mux cell: MUX2_X2
detachTerm {\ld_r$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\ld_r$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[0]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[1]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[2]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[3]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[4]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[5]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[6]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[0]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[1]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[2]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[3]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[4]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[6]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[7]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[0]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[1]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[2]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[3]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[4]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[5]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[6]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa22_sr[7]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa22_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[0]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[1]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[2]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[3]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[4]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[5]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[6]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[48]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[48]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[49]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[49]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[50]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[50]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[51]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[51]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[52]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[52]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[53]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[53]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[54]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[54]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[55]$_DFFE_PP_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\text_in_r[55]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u1.d[4]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.u1.d[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][20]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][20]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][20]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][20]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][16]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][16]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][17]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][17]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][18]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][18]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][19]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][19]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][21]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][21]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][22]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][22]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][23]$_DFF_P_} CK gated_clk_8 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][23]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_ld_r$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_ld_r$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_ld_r$_DFF_P_} A ld_r -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_ld_r$_DFF_P_} B ld -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_ld_r$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_ld_r$_DFF_P_} Z {\ECO_D_ld_r$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\ld_r$_DFF_P_} D ld -moduleBased aes_cipher_top
attachTerm {\ld_r$_DFF_P_} D {\ECO_D_ld_r$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[0]$_DFF_P_} A {\sa02_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[0]$_DFF_P_} B _00048_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[0]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[0]$_DFF_P_} Z {\ECO_D_sa02_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[0]$_DFF_P_} D _00048_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[0]$_DFF_P_} D {\ECO_D_sa02_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[1]$_DFF_P_} A {\sa02_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[1]$_DFF_P_} B _00049_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[1]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[1]$_DFF_P_} Z {\ECO_D_sa02_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[1]$_DFF_P_} D _00049_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[1]$_DFF_P_} D {\ECO_D_sa02_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[2]$_DFF_P_} A {\sa02_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[2]$_DFF_P_} B _00050_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[2]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[2]$_DFF_P_} Z {\ECO_D_sa02_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[2]$_DFF_P_} D _00050_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[2]$_DFF_P_} D {\ECO_D_sa02_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[3]$_DFF_P_} A {\sa02_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[3]$_DFF_P_} B _00051_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[3]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[3]$_DFF_P_} Z {\ECO_D_sa02_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[3]$_DFF_P_} D _00051_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[3]$_DFF_P_} D {\ECO_D_sa02_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[4]$_DFF_P_} A {\sa02_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[4]$_DFF_P_} B _00052_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[4]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[4]$_DFF_P_} Z {\ECO_D_sa02_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[4]$_DFF_P_} D _00052_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[4]$_DFF_P_} D {\ECO_D_sa02_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[5]$_DFF_P_} A {\sa02_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[5]$_DFF_P_} B _00053_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[5]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[5]$_DFF_P_} Z {\ECO_D_sa02_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[5]$_DFF_P_} D _00053_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[5]$_DFF_P_} D {\ECO_D_sa02_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[6]$_DFF_P_} A {\sa02_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[6]$_DFF_P_} B _00054_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[6]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[6]$_DFF_P_} Z {\ECO_D_sa02_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[6]$_DFF_P_} D _00054_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[6]$_DFF_P_} D {\ECO_D_sa02_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[0]$_DFF_P_} A {\sa12_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[0]$_DFF_P_} B _00088_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[0]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[0]$_DFF_P_} Z {\ECO_D_sa12_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[0]$_DFF_P_} D _00088_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[0]$_DFF_P_} D {\ECO_D_sa12_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[1]$_DFF_P_} A {\sa12_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[1]$_DFF_P_} B _00089_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[1]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[1]$_DFF_P_} Z {\ECO_D_sa12_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[1]$_DFF_P_} D _00089_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[1]$_DFF_P_} D {\ECO_D_sa12_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[2]$_DFF_P_} A {\sa12_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[2]$_DFF_P_} B _00090_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[2]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[2]$_DFF_P_} Z {\ECO_D_sa12_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[2]$_DFF_P_} D _00090_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[2]$_DFF_P_} D {\ECO_D_sa12_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[3]$_DFF_P_} A {\sa12_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[3]$_DFF_P_} B _00091_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[3]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[3]$_DFF_P_} Z {\ECO_D_sa12_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[3]$_DFF_P_} D _00091_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[3]$_DFF_P_} D {\ECO_D_sa12_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[4]$_DFF_P_} A {\sa12_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[4]$_DFF_P_} B _00092_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[4]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[4]$_DFF_P_} Z {\ECO_D_sa12_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[4]$_DFF_P_} D _00092_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[4]$_DFF_P_} D {\ECO_D_sa12_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[6]$_DFF_P_} A {\sa12_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[6]$_DFF_P_} B _00094_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[6]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[6]$_DFF_P_} Z {\ECO_D_sa12_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[6]$_DFF_P_} D _00094_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[6]$_DFF_P_} D {\ECO_D_sa12_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[7]$_DFF_P_} A {\sa12_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[7]$_DFF_P_} B _00095_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[7]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[7]$_DFF_P_} Z {\ECO_D_sa12_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[7]$_DFF_P_} D _00095_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[7]$_DFF_P_} D {\ECO_D_sa12_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[0]$_DFF_P_} A {\sa20_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[0]$_DFF_P_} B _00096_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[0]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[0]$_DFF_P_} Z {\ECO_D_sa22_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[0]$_DFF_P_} D _00096_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[0]$_DFF_P_} D {\ECO_D_sa22_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[1]$_DFF_P_} A {\sa20_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[1]$_DFF_P_} B _00097_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[1]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[1]$_DFF_P_} Z {\ECO_D_sa22_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[1]$_DFF_P_} D _00097_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[1]$_DFF_P_} D {\ECO_D_sa22_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[2]$_DFF_P_} A {\sa20_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[2]$_DFF_P_} B _00098_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[2]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[2]$_DFF_P_} Z {\ECO_D_sa22_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[2]$_DFF_P_} D _00098_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[2]$_DFF_P_} D {\ECO_D_sa22_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[3]$_DFF_P_} A {\sa20_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[3]$_DFF_P_} B _00099_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[3]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[3]$_DFF_P_} Z {\ECO_D_sa22_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[3]$_DFF_P_} D _00099_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[3]$_DFF_P_} D {\ECO_D_sa22_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[4]$_DFF_P_} A {\sa20_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[4]$_DFF_P_} B _00100_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[4]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[4]$_DFF_P_} Z {\ECO_D_sa22_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[4]$_DFF_P_} D _00100_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[4]$_DFF_P_} D {\ECO_D_sa22_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[5]$_DFF_P_} A {\sa20_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[5]$_DFF_P_} B _00101_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[5]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[5]$_DFF_P_} Z {\ECO_D_sa22_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[5]$_DFF_P_} D _00101_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[5]$_DFF_P_} D {\ECO_D_sa22_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[6]$_DFF_P_} A {\sa20_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[6]$_DFF_P_} B _00102_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[6]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[6]$_DFF_P_} Z {\ECO_D_sa22_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[6]$_DFF_P_} D _00102_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[6]$_DFF_P_} D {\ECO_D_sa22_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa22_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa22_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[7]$_DFF_P_} A {\sa20_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[7]$_DFF_P_} B _00103_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[7]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa22_sr[7]$_DFF_P_} Z {\ECO_D_sa22_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa22_sr[7]$_DFF_P_} D _00103_ -moduleBased aes_cipher_top
attachTerm {\sa22_sr[7]$_DFF_P_} D {\ECO_D_sa22_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[0]$_DFF_P_} A {\sa31_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[0]$_DFF_P_} B _00136_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[0]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[0]$_DFF_P_} Z {\ECO_D_sa32_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[0]$_DFF_P_} D _00136_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[0]$_DFF_P_} D {\ECO_D_sa32_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[1]$_DFF_P_} A {\sa31_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[1]$_DFF_P_} B _00137_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[1]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[1]$_DFF_P_} Z {\ECO_D_sa32_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[1]$_DFF_P_} D _00137_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[1]$_DFF_P_} D {\ECO_D_sa32_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[2]$_DFF_P_} A {\sa31_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[2]$_DFF_P_} B _00138_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[2]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[2]$_DFF_P_} Z {\ECO_D_sa32_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[2]$_DFF_P_} D _00138_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[2]$_DFF_P_} D {\ECO_D_sa32_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[3]$_DFF_P_} A {\sa31_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[3]$_DFF_P_} B _00139_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[3]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[3]$_DFF_P_} Z {\ECO_D_sa32_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[3]$_DFF_P_} D _00139_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[3]$_DFF_P_} D {\ECO_D_sa32_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[4]$_DFF_P_} A {\sa31_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[4]$_DFF_P_} B _00140_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[4]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[4]$_DFF_P_} Z {\ECO_D_sa32_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[4]$_DFF_P_} D _00140_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[4]$_DFF_P_} D {\ECO_D_sa32_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[5]$_DFF_P_} A {\sa31_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[5]$_DFF_P_} B _00141_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[5]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[5]$_DFF_P_} Z {\ECO_D_sa32_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[5]$_DFF_P_} D _00141_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[5]$_DFF_P_} D {\ECO_D_sa32_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[6]$_DFF_P_} A {\sa31_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[6]$_DFF_P_} B _00142_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[6]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[6]$_DFF_P_} Z {\ECO_D_sa32_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[6]$_DFF_P_} D _00142_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[6]$_DFF_P_} D {\ECO_D_sa32_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[48]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[48]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[48]$_DFFE_PP_} A {\text_in_r[48]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[48]$_DFFE_PP_} B _00571_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[48]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[48]$_DFFE_PP_} Z {\ECO_D_text_in_r[48]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[48]$_DFFE_PP_} D _00571_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[48]$_DFFE_PP_} D {\ECO_D_text_in_r[48]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[49]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[49]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[49]$_DFFE_PP_} A {\text_in_r[49]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[49]$_DFFE_PP_} B _00572_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[49]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[49]$_DFFE_PP_} Z {\ECO_D_text_in_r[49]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[49]$_DFFE_PP_} D _00572_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[49]$_DFFE_PP_} D {\ECO_D_text_in_r[49]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[50]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[50]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[50]$_DFFE_PP_} A {\text_in_r[50]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[50]$_DFFE_PP_} B _00574_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[50]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[50]$_DFFE_PP_} Z {\ECO_D_text_in_r[50]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[50]$_DFFE_PP_} D _00574_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[50]$_DFFE_PP_} D {\ECO_D_text_in_r[50]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[51]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[51]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[51]$_DFFE_PP_} A {\text_in_r[51]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[51]$_DFFE_PP_} B _00575_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[51]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[51]$_DFFE_PP_} Z {\ECO_D_text_in_r[51]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[51]$_DFFE_PP_} D _00575_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[51]$_DFFE_PP_} D {\ECO_D_text_in_r[51]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[52]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[52]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[52]$_DFFE_PP_} A {\text_in_r[52]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[52]$_DFFE_PP_} B _00576_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[52]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[52]$_DFFE_PP_} Z {\ECO_D_text_in_r[52]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[52]$_DFFE_PP_} D _00576_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[52]$_DFFE_PP_} D {\ECO_D_text_in_r[52]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[53]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[53]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[53]$_DFFE_PP_} A {\text_in_r[53]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[53]$_DFFE_PP_} B _00577_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[53]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[53]$_DFFE_PP_} Z {\ECO_D_text_in_r[53]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[53]$_DFFE_PP_} D _00577_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[53]$_DFFE_PP_} D {\ECO_D_text_in_r[53]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[54]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[54]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[54]$_DFFE_PP_} A {\text_in_r[54]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[54]$_DFFE_PP_} B _00578_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[54]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[54]$_DFFE_PP_} Z {\ECO_D_text_in_r[54]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[54]$_DFFE_PP_} D _00578_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[54]$_DFFE_PP_} D {\ECO_D_text_in_r[54]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[55]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[55]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[55]$_DFFE_PP_} A {\text_in_r[55]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[55]$_DFFE_PP_} B _00579_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[55]$_DFFE_PP_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[55]$_DFFE_PP_} Z {\ECO_D_text_in_r[55]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[55]$_DFFE_PP_} D _00579_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[55]$_DFFE_PP_} D {\ECO_D_text_in_r[55]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u1.d[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u1.d[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u1.d[4]$_DFF_P_} A {\u0.subword[20]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u1.d[4]$_DFF_P_} B _00012_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u1.d[4]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u1.d[4]$_DFF_P_} Z {\ECO_D_u0.u1.d[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u1.d[4]$_DFF_P_} D _00012_ -moduleBased aes_cipher_top
attachTerm {\u0.u1.d[4]$_DFF_P_} D {\ECO_D_u0.u1.d[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][20]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][20]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][20]$_DFF_P_} A {\u0.w[0][20]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][20]$_DFF_P_} B _00301_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][20]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][20]$_DFF_P_} Z {\ECO_D_u0.w[0][20]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][20]$_DFF_P_} D _00301_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][20]$_DFF_P_} D {\ECO_D_u0.w[0][20]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][20]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][20]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][20]$_DFF_P_} A {\u0.w[1][20]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][20]$_DFF_P_} B _00333_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][20]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][20]$_DFF_P_} Z {\ECO_D_u0.w[1][20]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][20]$_DFF_P_} D _00333_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][20]$_DFF_P_} D {\ECO_D_u0.w[1][20]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][16]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][16]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][16]$_DFF_P_} A {\u0.w[2][16]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][16]$_DFF_P_} B _00360_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][16]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][16]$_DFF_P_} Z {\ECO_D_u0.w[2][16]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][16]$_DFF_P_} D _00360_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][16]$_DFF_P_} D {\ECO_D_u0.w[2][16]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][17]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][17]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][17]$_DFF_P_} A {\u0.w[2][17]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][17]$_DFF_P_} B _00361_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][17]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][17]$_DFF_P_} Z {\ECO_D_u0.w[2][17]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][17]$_DFF_P_} D _00361_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][17]$_DFF_P_} D {\ECO_D_u0.w[2][17]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][18]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][18]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][18]$_DFF_P_} A {\u0.w[2][18]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][18]$_DFF_P_} B _00362_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][18]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][18]$_DFF_P_} Z {\ECO_D_u0.w[2][18]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][18]$_DFF_P_} D _00362_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][18]$_DFF_P_} D {\ECO_D_u0.w[2][18]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][19]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][19]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][19]$_DFF_P_} A {\u0.w[2][19]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][19]$_DFF_P_} B _00363_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][19]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][19]$_DFF_P_} Z {\ECO_D_u0.w[2][19]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][19]$_DFF_P_} D _00363_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][19]$_DFF_P_} D {\ECO_D_u0.w[2][19]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][21]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][21]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][21]$_DFF_P_} A {\u0.w[2][21]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][21]$_DFF_P_} B _00366_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][21]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][21]$_DFF_P_} Z {\ECO_D_u0.w[2][21]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][21]$_DFF_P_} D _00366_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][21]$_DFF_P_} D {\ECO_D_u0.w[2][21]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][22]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][22]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][22]$_DFF_P_} A {\u0.w[2][22]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][22]$_DFF_P_} B _00367_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][22]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][22]$_DFF_P_} Z {\ECO_D_u0.w[2][22]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][22]$_DFF_P_} D _00367_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][22]$_DFF_P_} D {\ECO_D_u0.w[2][22]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][23]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][23]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][23]$_DFF_P_} A {\u0.w[2][23]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][23]$_DFF_P_} B _00368_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][23]$_DFF_P_} S clk_gate_cond_net_7 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][23]$_DFF_P_} Z {\ECO_D_u0.w[2][23]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][23]$_DFF_P_} D _00368_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][23]$_DFF_P_} D {\ECO_D_u0.w[2][23]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_0 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_8 -moduleBased aes_cipher_top }

# ==== [2/9] aes_cipher_top : clk_gate_1 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_13
#   gated clock : gated_clk_14
#   registers   : 147   mux cell: MUX2_X2
detachTerm {\sa00_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa00_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa00_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa01_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa02_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa02_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa10_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa10_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa11_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa11_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa12_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa12_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa20_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa20_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa21_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa21_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa30_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa30_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[1]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa31_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa31_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa32_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa32_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[100]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[100]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[101]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[101]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[102]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[102]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[103]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[103]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[120]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[120]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[121]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[121]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[122]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[122]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[123]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[123]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[124]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[124]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[125]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[125]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[126]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[126]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[127]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[127]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[56]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[56]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[57]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[57]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[58]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[58]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[59]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[59]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[60]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[60]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[61]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[61]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[62]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[62]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[63]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[63]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[80]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[80]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[81]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[81]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[82]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[82]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[83]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[83]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[84]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[84]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[85]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[85]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[86]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[86]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[87]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[87]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[96]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[96]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[97]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[97]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[98]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[98]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[99]$_DFFE_PP_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\text_in_r[99]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][0]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][24]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][24]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][25]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][25]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][26]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][26]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][27]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][27]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][28]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][28]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][29]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][29]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][2]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][30]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][30]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][31]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][31]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][3]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][4]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][5]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][6]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][7]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][16]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][16]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][18]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][18]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][19]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][19]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][21]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][21]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][22]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][22]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][23]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][23]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][24]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][24]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][25]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][25]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][26]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][26]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][27]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][27]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][28]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][28]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][29]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][29]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][30]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][30]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][31]$_DFF_P_} CK gated_clk_14 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][31]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[0]$_DFF_P_} A {\sa00_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[0]$_DFF_P_} B _00032_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[0]$_DFF_P_} Z {\ECO_D_sa00_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[0]$_DFF_P_} D _00032_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[0]$_DFF_P_} D {\ECO_D_sa00_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[1]$_DFF_P_} A {\sa00_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[1]$_DFF_P_} B _00033_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[1]$_DFF_P_} Z {\ECO_D_sa00_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[1]$_DFF_P_} D _00033_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[1]$_DFF_P_} D {\ECO_D_sa00_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[2]$_DFF_P_} A {\sa00_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[2]$_DFF_P_} B _00034_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[2]$_DFF_P_} Z {\ECO_D_sa00_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[2]$_DFF_P_} D _00034_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[2]$_DFF_P_} D {\ECO_D_sa00_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[3]$_DFF_P_} A {\sa00_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[3]$_DFF_P_} B _00035_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[3]$_DFF_P_} Z {\ECO_D_sa00_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[3]$_DFF_P_} D _00035_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[3]$_DFF_P_} D {\ECO_D_sa00_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[4]$_DFF_P_} A {\sa00_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[4]$_DFF_P_} B _00036_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[4]$_DFF_P_} Z {\ECO_D_sa00_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[4]$_DFF_P_} D _00036_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[4]$_DFF_P_} D {\ECO_D_sa00_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[5]$_DFF_P_} A {\sa00_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[5]$_DFF_P_} B _00037_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[5]$_DFF_P_} Z {\ECO_D_sa00_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[5]$_DFF_P_} D _00037_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[5]$_DFF_P_} D {\ECO_D_sa00_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[6]$_DFF_P_} A {\sa00_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[6]$_DFF_P_} B _00038_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[6]$_DFF_P_} Z {\ECO_D_sa00_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[6]$_DFF_P_} D _00038_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[6]$_DFF_P_} D {\ECO_D_sa00_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa00_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa00_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[7]$_DFF_P_} A {\sa00_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[7]$_DFF_P_} B _00039_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa00_sr[7]$_DFF_P_} Z {\ECO_D_sa00_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa00_sr[7]$_DFF_P_} D _00039_ -moduleBased aes_cipher_top
attachTerm {\sa00_sr[7]$_DFF_P_} D {\ECO_D_sa00_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[0]$_DFF_P_} A {\sa01_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[0]$_DFF_P_} B _00040_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[0]$_DFF_P_} Z {\ECO_D_sa01_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[0]$_DFF_P_} D _00040_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[0]$_DFF_P_} D {\ECO_D_sa01_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[1]$_DFF_P_} A {\sa01_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[1]$_DFF_P_} B _00041_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[1]$_DFF_P_} Z {\ECO_D_sa01_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[1]$_DFF_P_} D _00041_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[1]$_DFF_P_} D {\ECO_D_sa01_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[2]$_DFF_P_} A {\sa01_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[2]$_DFF_P_} B _00042_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[2]$_DFF_P_} Z {\ECO_D_sa01_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[2]$_DFF_P_} D _00042_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[2]$_DFF_P_} D {\ECO_D_sa01_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[3]$_DFF_P_} A {\sa01_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[3]$_DFF_P_} B _00043_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[3]$_DFF_P_} Z {\ECO_D_sa01_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[3]$_DFF_P_} D _00043_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[3]$_DFF_P_} D {\ECO_D_sa01_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[4]$_DFF_P_} A {\sa01_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[4]$_DFF_P_} B _00044_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[4]$_DFF_P_} Z {\ECO_D_sa01_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[4]$_DFF_P_} D _00044_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[4]$_DFF_P_} D {\ECO_D_sa01_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[5]$_DFF_P_} A {\sa01_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[5]$_DFF_P_} B _00045_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[5]$_DFF_P_} Z {\ECO_D_sa01_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[5]$_DFF_P_} D _00045_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[5]$_DFF_P_} D {\ECO_D_sa01_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[6]$_DFF_P_} A {\sa01_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[6]$_DFF_P_} B _00046_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[6]$_DFF_P_} Z {\ECO_D_sa01_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[6]$_DFF_P_} D _00046_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[6]$_DFF_P_} D {\ECO_D_sa01_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa02_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa02_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[7]$_DFF_P_} A {\sa02_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[7]$_DFF_P_} B _00055_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa02_sr[7]$_DFF_P_} Z {\ECO_D_sa02_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa02_sr[7]$_DFF_P_} D _00055_ -moduleBased aes_cipher_top
attachTerm {\sa02_sr[7]$_DFF_P_} D {\ECO_D_sa02_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[2]$_DFF_P_} A {\sa03_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[2]$_DFF_P_} B _00058_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[2]$_DFF_P_} Z {\ECO_D_sa03_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[2]$_DFF_P_} D _00058_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[2]$_DFF_P_} D {\ECO_D_sa03_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[3]$_DFF_P_} A {\sa03_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[3]$_DFF_P_} B _00059_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[3]$_DFF_P_} Z {\ECO_D_sa03_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[3]$_DFF_P_} D _00059_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[3]$_DFF_P_} D {\ECO_D_sa03_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[4]$_DFF_P_} A {\sa03_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[4]$_DFF_P_} B _00060_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[4]$_DFF_P_} Z {\ECO_D_sa03_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[4]$_DFF_P_} D _00060_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[4]$_DFF_P_} D {\ECO_D_sa03_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[5]$_DFF_P_} A {\sa03_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[5]$_DFF_P_} B _00061_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[5]$_DFF_P_} Z {\ECO_D_sa03_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[5]$_DFF_P_} D _00061_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[5]$_DFF_P_} D {\ECO_D_sa03_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[6]$_DFF_P_} A {\sa03_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[6]$_DFF_P_} B _00062_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[6]$_DFF_P_} Z {\ECO_D_sa03_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[6]$_DFF_P_} D _00062_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[6]$_DFF_P_} D {\ECO_D_sa03_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[0]$_DFF_P_} A {\sa10_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[0]$_DFF_P_} B _00072_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[0]$_DFF_P_} Z {\ECO_D_sa10_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[0]$_DFF_P_} D _00072_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[0]$_DFF_P_} D {\ECO_D_sa10_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[1]$_DFF_P_} A {\sa10_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[1]$_DFF_P_} B _00073_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[1]$_DFF_P_} Z {\ECO_D_sa10_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[1]$_DFF_P_} D _00073_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[1]$_DFF_P_} D {\ECO_D_sa10_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[2]$_DFF_P_} A {\sa10_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[2]$_DFF_P_} B _00074_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[2]$_DFF_P_} Z {\ECO_D_sa10_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[2]$_DFF_P_} D _00074_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[2]$_DFF_P_} D {\ECO_D_sa10_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[3]$_DFF_P_} A {\sa10_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[3]$_DFF_P_} B _00075_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[3]$_DFF_P_} Z {\ECO_D_sa10_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[3]$_DFF_P_} D _00075_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[3]$_DFF_P_} D {\ECO_D_sa10_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[4]$_DFF_P_} A {\sa10_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[4]$_DFF_P_} B _00076_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[4]$_DFF_P_} Z {\ECO_D_sa10_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[4]$_DFF_P_} D _00076_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[4]$_DFF_P_} D {\ECO_D_sa10_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[5]$_DFF_P_} A {\sa10_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[5]$_DFF_P_} B _00077_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[5]$_DFF_P_} Z {\ECO_D_sa10_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[5]$_DFF_P_} D _00077_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[5]$_DFF_P_} D {\ECO_D_sa10_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[6]$_DFF_P_} A {\sa10_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[6]$_DFF_P_} B _00078_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[6]$_DFF_P_} Z {\ECO_D_sa10_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[6]$_DFF_P_} D _00078_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[6]$_DFF_P_} D {\ECO_D_sa10_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa10_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa10_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[7]$_DFF_P_} A {\sa10_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[7]$_DFF_P_} B _00079_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa10_sr[7]$_DFF_P_} Z {\ECO_D_sa10_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa10_sr[7]$_DFF_P_} D _00079_ -moduleBased aes_cipher_top
attachTerm {\sa10_sr[7]$_DFF_P_} D {\ECO_D_sa10_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[0]$_DFF_P_} A {\sa11_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[0]$_DFF_P_} B _00080_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[0]$_DFF_P_} Z {\ECO_D_sa11_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[0]$_DFF_P_} D _00080_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[0]$_DFF_P_} D {\ECO_D_sa11_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[1]$_DFF_P_} A {\sa11_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[1]$_DFF_P_} B _00081_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[1]$_DFF_P_} Z {\ECO_D_sa11_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[1]$_DFF_P_} D _00081_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[1]$_DFF_P_} D {\ECO_D_sa11_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[2]$_DFF_P_} A {\sa11_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[2]$_DFF_P_} B _00082_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[2]$_DFF_P_} Z {\ECO_D_sa11_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[2]$_DFF_P_} D _00082_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[2]$_DFF_P_} D {\ECO_D_sa11_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[3]$_DFF_P_} A {\sa11_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[3]$_DFF_P_} B _00083_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[3]$_DFF_P_} Z {\ECO_D_sa11_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[3]$_DFF_P_} D _00083_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[3]$_DFF_P_} D {\ECO_D_sa11_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[4]$_DFF_P_} A {\sa11_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[4]$_DFF_P_} B _00084_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[4]$_DFF_P_} Z {\ECO_D_sa11_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[4]$_DFF_P_} D _00084_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[4]$_DFF_P_} D {\ECO_D_sa11_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[5]$_DFF_P_} A {\sa11_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[5]$_DFF_P_} B _00085_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[5]$_DFF_P_} Z {\ECO_D_sa11_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[5]$_DFF_P_} D _00085_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[5]$_DFF_P_} D {\ECO_D_sa11_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[6]$_DFF_P_} A {\sa11_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[6]$_DFF_P_} B _00086_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[6]$_DFF_P_} Z {\ECO_D_sa11_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[6]$_DFF_P_} D _00086_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[6]$_DFF_P_} D {\ECO_D_sa11_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa11_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa11_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[7]$_DFF_P_} A {\sa11_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[7]$_DFF_P_} B _00087_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa11_sr[7]$_DFF_P_} Z {\ECO_D_sa11_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa11_sr[7]$_DFF_P_} D _00087_ -moduleBased aes_cipher_top
attachTerm {\sa11_sr[7]$_DFF_P_} D {\ECO_D_sa11_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa12_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa12_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[5]$_DFF_P_} A {\sa12_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[5]$_DFF_P_} B _00093_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa12_sr[5]$_DFF_P_} Z {\ECO_D_sa12_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa12_sr[5]$_DFF_P_} D _00093_ -moduleBased aes_cipher_top
attachTerm {\sa12_sr[5]$_DFF_P_} D {\ECO_D_sa12_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[1]$_DFF_P_} A {\sa10_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[1]$_DFF_P_} B _00065_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[1]$_DFF_P_} Z {\ECO_D_sa13_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[1]$_DFF_P_} D _00065_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[1]$_DFF_P_} D {\ECO_D_sa13_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[3]$_DFF_P_} A {\sa10_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[3]$_DFF_P_} B _00067_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[3]$_DFF_P_} Z {\ECO_D_sa13_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[3]$_DFF_P_} D _00067_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[3]$_DFF_P_} D {\ECO_D_sa13_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[6]$_DFF_P_} A {\sa10_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[6]$_DFF_P_} B _00070_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[6]$_DFF_P_} Z {\ECO_D_sa13_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[6]$_DFF_P_} D _00070_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[6]$_DFF_P_} D {\ECO_D_sa13_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[7]$_DFF_P_} A {\sa10_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[7]$_DFF_P_} B _00071_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[7]$_DFF_P_} Z {\ECO_D_sa13_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[7]$_DFF_P_} D _00071_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[7]$_DFF_P_} D {\ECO_D_sa13_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[0]$_DFF_P_} A {\sa20_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[0]$_DFF_P_} B _00112_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[0]$_DFF_P_} Z {\ECO_D_sa20_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[0]$_DFF_P_} D _00112_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[0]$_DFF_P_} D {\ECO_D_sa20_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[1]$_DFF_P_} A {\sa20_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[1]$_DFF_P_} B _00113_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[1]$_DFF_P_} Z {\ECO_D_sa20_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[1]$_DFF_P_} D _00113_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[1]$_DFF_P_} D {\ECO_D_sa20_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[2]$_DFF_P_} A {\sa20_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[2]$_DFF_P_} B _00114_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[2]$_DFF_P_} Z {\ECO_D_sa20_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[2]$_DFF_P_} D _00114_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[2]$_DFF_P_} D {\ECO_D_sa20_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[3]$_DFF_P_} A {\sa20_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[3]$_DFF_P_} B _00115_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[3]$_DFF_P_} Z {\ECO_D_sa20_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[3]$_DFF_P_} D _00115_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[3]$_DFF_P_} D {\ECO_D_sa20_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[4]$_DFF_P_} A {\sa20_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[4]$_DFF_P_} B _00116_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[4]$_DFF_P_} Z {\ECO_D_sa20_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[4]$_DFF_P_} D _00116_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[4]$_DFF_P_} D {\ECO_D_sa20_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[5]$_DFF_P_} A {\sa20_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[5]$_DFF_P_} B _00117_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[5]$_DFF_P_} Z {\ECO_D_sa20_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[5]$_DFF_P_} D _00117_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[5]$_DFF_P_} D {\ECO_D_sa20_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[6]$_DFF_P_} A {\sa20_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[6]$_DFF_P_} B _00118_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[6]$_DFF_P_} Z {\ECO_D_sa20_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[6]$_DFF_P_} D _00118_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[6]$_DFF_P_} D {\ECO_D_sa20_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa20_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa20_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[7]$_DFF_P_} A {\sa20_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[7]$_DFF_P_} B _00119_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa20_sr[7]$_DFF_P_} Z {\ECO_D_sa20_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa20_sr[7]$_DFF_P_} D _00119_ -moduleBased aes_cipher_top
attachTerm {\sa20_sr[7]$_DFF_P_} D {\ECO_D_sa20_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[0]$_DFF_P_} A {\sa21_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[0]$_DFF_P_} B _00120_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[0]$_DFF_P_} Z {\ECO_D_sa21_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[0]$_DFF_P_} D _00120_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[0]$_DFF_P_} D {\ECO_D_sa21_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[1]$_DFF_P_} A {\sa21_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[1]$_DFF_P_} B _00121_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[1]$_DFF_P_} Z {\ECO_D_sa21_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[1]$_DFF_P_} D _00121_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[1]$_DFF_P_} D {\ECO_D_sa21_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[2]$_DFF_P_} A {\sa21_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[2]$_DFF_P_} B _00122_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[2]$_DFF_P_} Z {\ECO_D_sa21_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[2]$_DFF_P_} D _00122_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[2]$_DFF_P_} D {\ECO_D_sa21_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[3]$_DFF_P_} A {\sa21_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[3]$_DFF_P_} B _00123_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[3]$_DFF_P_} Z {\ECO_D_sa21_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[3]$_DFF_P_} D _00123_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[3]$_DFF_P_} D {\ECO_D_sa21_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[4]$_DFF_P_} A {\sa21_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[4]$_DFF_P_} B _00124_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[4]$_DFF_P_} Z {\ECO_D_sa21_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[4]$_DFF_P_} D _00124_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[4]$_DFF_P_} D {\ECO_D_sa21_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[5]$_DFF_P_} A {\sa21_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[5]$_DFF_P_} B _00125_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[5]$_DFF_P_} Z {\ECO_D_sa21_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[5]$_DFF_P_} D _00125_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[5]$_DFF_P_} D {\ECO_D_sa21_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[6]$_DFF_P_} A {\sa21_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[6]$_DFF_P_} B _00126_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[6]$_DFF_P_} Z {\ECO_D_sa21_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[6]$_DFF_P_} D _00126_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[6]$_DFF_P_} D {\ECO_D_sa21_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa21_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa21_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[7]$_DFF_P_} A {\sa21_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[7]$_DFF_P_} B _00127_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa21_sr[7]$_DFF_P_} Z {\ECO_D_sa21_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa21_sr[7]$_DFF_P_} D _00127_ -moduleBased aes_cipher_top
attachTerm {\sa21_sr[7]$_DFF_P_} D {\ECO_D_sa21_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[1]$_DFF_P_} A {\sa21_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[1]$_DFF_P_} B _00105_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[1]$_DFF_P_} Z {\ECO_D_sa23_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[1]$_DFF_P_} D _00105_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[1]$_DFF_P_} D {\ECO_D_sa23_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[2]$_DFF_P_} A {\sa21_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[2]$_DFF_P_} B _00106_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[2]$_DFF_P_} Z {\ECO_D_sa23_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[2]$_DFF_P_} D _00106_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[2]$_DFF_P_} D {\ECO_D_sa23_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[3]$_DFF_P_} A {\sa21_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[3]$_DFF_P_} B _00107_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[3]$_DFF_P_} Z {\ECO_D_sa23_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[3]$_DFF_P_} D _00107_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[3]$_DFF_P_} D {\ECO_D_sa23_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[4]$_DFF_P_} A {\sa21_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[4]$_DFF_P_} B _00108_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[4]$_DFF_P_} Z {\ECO_D_sa23_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[4]$_DFF_P_} D _00108_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[4]$_DFF_P_} D {\ECO_D_sa23_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[5]$_DFF_P_} A {\sa21_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[5]$_DFF_P_} B _00109_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[5]$_DFF_P_} Z {\ECO_D_sa23_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[5]$_DFF_P_} D _00109_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[5]$_DFF_P_} D {\ECO_D_sa23_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[6]$_DFF_P_} A {\sa21_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[6]$_DFF_P_} B _00110_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[6]$_DFF_P_} Z {\ECO_D_sa23_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[6]$_DFF_P_} D _00110_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[6]$_DFF_P_} D {\ECO_D_sa23_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[7]$_DFF_P_} A {\sa21_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[7]$_DFF_P_} B _00111_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[7]$_DFF_P_} Z {\ECO_D_sa23_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[7]$_DFF_P_} D _00111_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[7]$_DFF_P_} D {\ECO_D_sa23_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[0]$_DFF_P_} A {\sa30_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[0]$_DFF_P_} B _00152_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[0]$_DFF_P_} Z {\ECO_D_sa30_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[0]$_DFF_P_} D _00152_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[0]$_DFF_P_} D {\ECO_D_sa30_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[1]$_DFF_P_} A {\sa30_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[1]$_DFF_P_} B _00153_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[1]$_DFF_P_} Z {\ECO_D_sa30_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[1]$_DFF_P_} D _00153_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[1]$_DFF_P_} D {\ECO_D_sa30_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[2]$_DFF_P_} A {\sa30_sr[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[2]$_DFF_P_} B _00154_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[2]$_DFF_P_} Z {\ECO_D_sa30_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[2]$_DFF_P_} D _00154_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[2]$_DFF_P_} D {\ECO_D_sa30_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[3]$_DFF_P_} A {\sa30_sr[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[3]$_DFF_P_} B _00155_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[3]$_DFF_P_} Z {\ECO_D_sa30_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[3]$_DFF_P_} D _00155_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[3]$_DFF_P_} D {\ECO_D_sa30_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[4]$_DFF_P_} A {\sa30_sr[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[4]$_DFF_P_} B _00156_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[4]$_DFF_P_} Z {\ECO_D_sa30_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[4]$_DFF_P_} D _00156_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[4]$_DFF_P_} D {\ECO_D_sa30_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[5]$_DFF_P_} A {\sa30_sr[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[5]$_DFF_P_} B _00157_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[5]$_DFF_P_} Z {\ECO_D_sa30_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[5]$_DFF_P_} D _00157_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[5]$_DFF_P_} D {\ECO_D_sa30_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[6]$_DFF_P_} A {\sa30_sr[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[6]$_DFF_P_} B _00158_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[6]$_DFF_P_} Z {\ECO_D_sa30_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[6]$_DFF_P_} D _00158_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[6]$_DFF_P_} D {\ECO_D_sa30_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa30_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa30_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[7]$_DFF_P_} A {\sa30_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[7]$_DFF_P_} B _00159_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa30_sr[7]$_DFF_P_} Z {\ECO_D_sa30_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa30_sr[7]$_DFF_P_} D _00159_ -moduleBased aes_cipher_top
attachTerm {\sa30_sr[7]$_DFF_P_} D {\ECO_D_sa30_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[0]$_DFF_P_} A {\sa30_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[0]$_DFF_P_} B _00128_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[0]$_DFF_P_} Z {\ECO_D_sa31_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[0]$_DFF_P_} D _00128_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[0]$_DFF_P_} D {\ECO_D_sa31_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[1]$_DFF_P_} A {\sa30_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[1]$_DFF_P_} B _00129_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[1]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[1]$_DFF_P_} Z {\ECO_D_sa31_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[1]$_DFF_P_} D _00129_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[1]$_DFF_P_} D {\ECO_D_sa31_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[2]$_DFF_P_} A {\sa30_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[2]$_DFF_P_} B _00130_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[2]$_DFF_P_} Z {\ECO_D_sa31_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[2]$_DFF_P_} D _00130_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[2]$_DFF_P_} D {\ECO_D_sa31_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[3]$_DFF_P_} A {\sa30_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[3]$_DFF_P_} B _00131_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[3]$_DFF_P_} Z {\ECO_D_sa31_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[3]$_DFF_P_} D _00131_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[3]$_DFF_P_} D {\ECO_D_sa31_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[4]$_DFF_P_} A {\sa30_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[4]$_DFF_P_} B _00132_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[4]$_DFF_P_} Z {\ECO_D_sa31_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[4]$_DFF_P_} D _00132_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[4]$_DFF_P_} D {\ECO_D_sa31_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[5]$_DFF_P_} A {\sa30_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[5]$_DFF_P_} B _00133_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[5]$_DFF_P_} Z {\ECO_D_sa31_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[5]$_DFF_P_} D _00133_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[5]$_DFF_P_} D {\ECO_D_sa31_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[6]$_DFF_P_} A {\sa30_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[6]$_DFF_P_} B _00134_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[6]$_DFF_P_} Z {\ECO_D_sa31_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[6]$_DFF_P_} D _00134_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[6]$_DFF_P_} D {\ECO_D_sa31_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa31_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa31_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[7]$_DFF_P_} A {\sa30_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[7]$_DFF_P_} B _00135_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa31_sr[7]$_DFF_P_} Z {\ECO_D_sa31_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa31_sr[7]$_DFF_P_} D _00135_ -moduleBased aes_cipher_top
attachTerm {\sa31_sr[7]$_DFF_P_} D {\ECO_D_sa31_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa32_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa32_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[7]$_DFF_P_} A {\sa31_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[7]$_DFF_P_} B _00143_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa32_sr[7]$_DFF_P_} Z {\ECO_D_sa32_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa32_sr[7]$_DFF_P_} D _00143_ -moduleBased aes_cipher_top
attachTerm {\sa32_sr[7]$_DFF_P_} D {\ECO_D_sa32_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[2]$_DFF_P_} A {\sa32_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[2]$_DFF_P_} B _00146_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[2]$_DFF_P_} Z {\ECO_D_sa33_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[2]$_DFF_P_} D _00146_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[2]$_DFF_P_} D {\ECO_D_sa33_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[4]$_DFF_P_} A {\sa32_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[4]$_DFF_P_} B _00148_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[4]$_DFF_P_} Z {\ECO_D_sa33_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[4]$_DFF_P_} D _00148_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[4]$_DFF_P_} D {\ECO_D_sa33_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[5]$_DFF_P_} A {\sa32_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[5]$_DFF_P_} B _00149_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[5]$_DFF_P_} Z {\ECO_D_sa33_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[5]$_DFF_P_} D _00149_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[5]$_DFF_P_} D {\ECO_D_sa33_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[7]$_DFF_P_} A {\sa32_sub[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[7]$_DFF_P_} B _00151_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[7]$_DFF_P_} Z {\ECO_D_sa33_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[7]$_DFF_P_} D _00151_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[7]$_DFF_P_} D {\ECO_D_sa33_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[100]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[100]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[100]$_DFFE_PP_} A {\text_in_r[100]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[100]$_DFFE_PP_} B _00502_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[100]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[100]$_DFFE_PP_} Z {\ECO_D_text_in_r[100]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[100]$_DFFE_PP_} D _00502_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[100]$_DFFE_PP_} D {\ECO_D_text_in_r[100]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[101]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[101]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[101]$_DFFE_PP_} A {\text_in_r[101]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[101]$_DFFE_PP_} B _00503_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[101]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[101]$_DFFE_PP_} Z {\ECO_D_text_in_r[101]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[101]$_DFFE_PP_} D _00503_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[101]$_DFFE_PP_} D {\ECO_D_text_in_r[101]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[102]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[102]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[102]$_DFFE_PP_} A {\text_in_r[102]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[102]$_DFFE_PP_} B _00504_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[102]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[102]$_DFFE_PP_} Z {\ECO_D_text_in_r[102]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[102]$_DFFE_PP_} D _00504_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[102]$_DFFE_PP_} D {\ECO_D_text_in_r[102]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[103]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[103]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[103]$_DFFE_PP_} A {\text_in_r[103]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[103]$_DFFE_PP_} B _00505_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[103]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[103]$_DFFE_PP_} Z {\ECO_D_text_in_r[103]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[103]$_DFFE_PP_} D _00505_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[103]$_DFFE_PP_} D {\ECO_D_text_in_r[103]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[120]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[120]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[120]$_DFFE_PP_} A {\text_in_r[120]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[120]$_DFFE_PP_} B _00524_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[120]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[120]$_DFFE_PP_} Z {\ECO_D_text_in_r[120]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[120]$_DFFE_PP_} D _00524_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[120]$_DFFE_PP_} D {\ECO_D_text_in_r[120]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[121]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[121]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[121]$_DFFE_PP_} A {\text_in_r[121]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[121]$_DFFE_PP_} B _00525_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[121]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[121]$_DFFE_PP_} Z {\ECO_D_text_in_r[121]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[121]$_DFFE_PP_} D _00525_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[121]$_DFFE_PP_} D {\ECO_D_text_in_r[121]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[122]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[122]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[122]$_DFFE_PP_} A {\text_in_r[122]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[122]$_DFFE_PP_} B _00526_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[122]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[122]$_DFFE_PP_} Z {\ECO_D_text_in_r[122]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[122]$_DFFE_PP_} D _00526_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[122]$_DFFE_PP_} D {\ECO_D_text_in_r[122]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[123]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[123]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[123]$_DFFE_PP_} A {\text_in_r[123]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[123]$_DFFE_PP_} B _00527_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[123]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[123]$_DFFE_PP_} Z {\ECO_D_text_in_r[123]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[123]$_DFFE_PP_} D _00527_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[123]$_DFFE_PP_} D {\ECO_D_text_in_r[123]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[124]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[124]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[124]$_DFFE_PP_} A {\text_in_r[124]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[124]$_DFFE_PP_} B _00528_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[124]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[124]$_DFFE_PP_} Z {\ECO_D_text_in_r[124]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[124]$_DFFE_PP_} D _00528_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[124]$_DFFE_PP_} D {\ECO_D_text_in_r[124]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[125]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[125]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[125]$_DFFE_PP_} A {\text_in_r[125]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[125]$_DFFE_PP_} B _00529_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[125]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[125]$_DFFE_PP_} Z {\ECO_D_text_in_r[125]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[125]$_DFFE_PP_} D _00529_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[125]$_DFFE_PP_} D {\ECO_D_text_in_r[125]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[126]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[126]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[126]$_DFFE_PP_} A {\text_in_r[126]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[126]$_DFFE_PP_} B _00530_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[126]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[126]$_DFFE_PP_} Z {\ECO_D_text_in_r[126]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[126]$_DFFE_PP_} D _00530_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[126]$_DFFE_PP_} D {\ECO_D_text_in_r[126]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[127]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[127]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[127]$_DFFE_PP_} A {\text_in_r[127]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[127]$_DFFE_PP_} B _00531_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[127]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[127]$_DFFE_PP_} Z {\ECO_D_text_in_r[127]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[127]$_DFFE_PP_} D _00531_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[127]$_DFFE_PP_} D {\ECO_D_text_in_r[127]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[56]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[56]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[56]$_DFFE_PP_} A {\text_in_r[56]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[56]$_DFFE_PP_} B _00580_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[56]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[56]$_DFFE_PP_} Z {\ECO_D_text_in_r[56]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[56]$_DFFE_PP_} D _00580_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[56]$_DFFE_PP_} D {\ECO_D_text_in_r[56]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[57]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[57]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[57]$_DFFE_PP_} A {\text_in_r[57]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[57]$_DFFE_PP_} B _00581_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[57]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[57]$_DFFE_PP_} Z {\ECO_D_text_in_r[57]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[57]$_DFFE_PP_} D _00581_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[57]$_DFFE_PP_} D {\ECO_D_text_in_r[57]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[58]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[58]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[58]$_DFFE_PP_} A {\text_in_r[58]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[58]$_DFFE_PP_} B _00582_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[58]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[58]$_DFFE_PP_} Z {\ECO_D_text_in_r[58]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[58]$_DFFE_PP_} D _00582_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[58]$_DFFE_PP_} D {\ECO_D_text_in_r[58]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[59]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[59]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[59]$_DFFE_PP_} A {\text_in_r[59]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[59]$_DFFE_PP_} B _00583_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[59]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[59]$_DFFE_PP_} Z {\ECO_D_text_in_r[59]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[59]$_DFFE_PP_} D _00583_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[59]$_DFFE_PP_} D {\ECO_D_text_in_r[59]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[60]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[60]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[60]$_DFFE_PP_} A {\text_in_r[60]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[60]$_DFFE_PP_} B _00585_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[60]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[60]$_DFFE_PP_} Z {\ECO_D_text_in_r[60]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[60]$_DFFE_PP_} D _00585_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[60]$_DFFE_PP_} D {\ECO_D_text_in_r[60]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[61]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[61]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[61]$_DFFE_PP_} A {\text_in_r[61]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[61]$_DFFE_PP_} B _00586_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[61]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[61]$_DFFE_PP_} Z {\ECO_D_text_in_r[61]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[61]$_DFFE_PP_} D _00586_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[61]$_DFFE_PP_} D {\ECO_D_text_in_r[61]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[62]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[62]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[62]$_DFFE_PP_} A {\text_in_r[62]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[62]$_DFFE_PP_} B _00587_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[62]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[62]$_DFFE_PP_} Z {\ECO_D_text_in_r[62]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[62]$_DFFE_PP_} D _00587_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[62]$_DFFE_PP_} D {\ECO_D_text_in_r[62]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[63]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[63]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[63]$_DFFE_PP_} A {\text_in_r[63]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[63]$_DFFE_PP_} B _00588_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[63]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[63]$_DFFE_PP_} Z {\ECO_D_text_in_r[63]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[63]$_DFFE_PP_} D _00588_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[63]$_DFFE_PP_} D {\ECO_D_text_in_r[63]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[80]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[80]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[80]$_DFFE_PP_} A {\text_in_r[80]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[80]$_DFFE_PP_} B _00607_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[80]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[80]$_DFFE_PP_} Z {\ECO_D_text_in_r[80]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[80]$_DFFE_PP_} D _00607_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[80]$_DFFE_PP_} D {\ECO_D_text_in_r[80]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[81]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[81]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[81]$_DFFE_PP_} A {\text_in_r[81]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[81]$_DFFE_PP_} B _00608_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[81]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[81]$_DFFE_PP_} Z {\ECO_D_text_in_r[81]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[81]$_DFFE_PP_} D _00608_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[81]$_DFFE_PP_} D {\ECO_D_text_in_r[81]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[82]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[82]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[82]$_DFFE_PP_} A {\text_in_r[82]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[82]$_DFFE_PP_} B _00609_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[82]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[82]$_DFFE_PP_} Z {\ECO_D_text_in_r[82]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[82]$_DFFE_PP_} D _00609_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[82]$_DFFE_PP_} D {\ECO_D_text_in_r[82]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[83]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[83]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[83]$_DFFE_PP_} A {\text_in_r[83]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[83]$_DFFE_PP_} B _00610_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[83]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[83]$_DFFE_PP_} Z {\ECO_D_text_in_r[83]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[83]$_DFFE_PP_} D _00610_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[83]$_DFFE_PP_} D {\ECO_D_text_in_r[83]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[84]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[84]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[84]$_DFFE_PP_} A {\text_in_r[84]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[84]$_DFFE_PP_} B _00611_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[84]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[84]$_DFFE_PP_} Z {\ECO_D_text_in_r[84]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[84]$_DFFE_PP_} D _00611_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[84]$_DFFE_PP_} D {\ECO_D_text_in_r[84]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[85]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[85]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[85]$_DFFE_PP_} A {\text_in_r[85]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[85]$_DFFE_PP_} B _00612_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[85]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[85]$_DFFE_PP_} Z {\ECO_D_text_in_r[85]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[85]$_DFFE_PP_} D _00612_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[85]$_DFFE_PP_} D {\ECO_D_text_in_r[85]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[86]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[86]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[86]$_DFFE_PP_} A {\text_in_r[86]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[86]$_DFFE_PP_} B _00613_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[86]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[86]$_DFFE_PP_} Z {\ECO_D_text_in_r[86]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[86]$_DFFE_PP_} D _00613_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[86]$_DFFE_PP_} D {\ECO_D_text_in_r[86]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[87]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[87]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[87]$_DFFE_PP_} A {\text_in_r[87]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[87]$_DFFE_PP_} B _00614_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[87]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[87]$_DFFE_PP_} Z {\ECO_D_text_in_r[87]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[87]$_DFFE_PP_} D _00614_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[87]$_DFFE_PP_} D {\ECO_D_text_in_r[87]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[96]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[96]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[96]$_DFFE_PP_} A {\text_in_r[96]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[96]$_DFFE_PP_} B _00624_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[96]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[96]$_DFFE_PP_} Z {\ECO_D_text_in_r[96]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[96]$_DFFE_PP_} D _00624_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[96]$_DFFE_PP_} D {\ECO_D_text_in_r[96]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[97]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[97]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[97]$_DFFE_PP_} A {\text_in_r[97]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[97]$_DFFE_PP_} B _00625_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[97]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[97]$_DFFE_PP_} Z {\ECO_D_text_in_r[97]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[97]$_DFFE_PP_} D _00625_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[97]$_DFFE_PP_} D {\ECO_D_text_in_r[97]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[98]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[98]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[98]$_DFFE_PP_} A {\text_in_r[98]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[98]$_DFFE_PP_} B _00626_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[98]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[98]$_DFFE_PP_} Z {\ECO_D_text_in_r[98]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[98]$_DFFE_PP_} D _00626_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[98]$_DFFE_PP_} D {\ECO_D_text_in_r[98]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[99]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[99]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[99]$_DFFE_PP_} A {\text_in_r[99]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[99]$_DFFE_PP_} B _00627_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[99]$_DFFE_PP_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[99]$_DFFE_PP_} Z {\ECO_D_text_in_r[99]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[99]$_DFFE_PP_} D _00627_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[99]$_DFFE_PP_} D {\ECO_D_text_in_r[99]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][0]$_DFF_P_} A {\u0.w[0][0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][0]$_DFF_P_} B _00289_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][0]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][0]$_DFF_P_} Z {\ECO_D_u0.w[0][0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][0]$_DFF_P_} D _00289_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][0]$_DFF_P_} D {\ECO_D_u0.w[0][0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][24]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][24]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][24]$_DFF_P_} A {\u0.w[0][24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][24]$_DFF_P_} B _00305_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][24]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][24]$_DFF_P_} Z {\ECO_D_u0.w[0][24]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][24]$_DFF_P_} D _00305_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][24]$_DFF_P_} D {\ECO_D_u0.w[0][24]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][25]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][25]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][25]$_DFF_P_} A {\u0.w[0][25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][25]$_DFF_P_} B _00306_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][25]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][25]$_DFF_P_} Z {\ECO_D_u0.w[0][25]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][25]$_DFF_P_} D _00306_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][25]$_DFF_P_} D {\ECO_D_u0.w[0][25]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][26]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][26]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][26]$_DFF_P_} A {\u0.w[0][26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][26]$_DFF_P_} B _00307_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][26]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][26]$_DFF_P_} Z {\ECO_D_u0.w[0][26]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][26]$_DFF_P_} D _00307_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][26]$_DFF_P_} D {\ECO_D_u0.w[0][26]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][27]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][27]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][27]$_DFF_P_} A {\u0.w[0][27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][27]$_DFF_P_} B _00308_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][27]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][27]$_DFF_P_} Z {\ECO_D_u0.w[0][27]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][27]$_DFF_P_} D _00308_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][27]$_DFF_P_} D {\ECO_D_u0.w[0][27]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][28]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][28]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][28]$_DFF_P_} A {\u0.w[0][28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][28]$_DFF_P_} B _00309_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][28]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][28]$_DFF_P_} Z {\ECO_D_u0.w[0][28]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][28]$_DFF_P_} D _00309_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][28]$_DFF_P_} D {\ECO_D_u0.w[0][28]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][29]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][29]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][29]$_DFF_P_} A {\u0.w[0][29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][29]$_DFF_P_} B _00310_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][29]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][29]$_DFF_P_} Z {\ECO_D_u0.w[0][29]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][29]$_DFF_P_} D _00310_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][29]$_DFF_P_} D {\ECO_D_u0.w[0][29]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][2]$_DFF_P_} A {\u0.w[0][2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][2]$_DFF_P_} B _00311_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][2]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][2]$_DFF_P_} Z {\ECO_D_u0.w[0][2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][2]$_DFF_P_} D _00311_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][2]$_DFF_P_} D {\ECO_D_u0.w[0][2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][30]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][30]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][30]$_DFF_P_} A {\u0.w[0][30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][30]$_DFF_P_} B _00312_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][30]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][30]$_DFF_P_} Z {\ECO_D_u0.w[0][30]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][30]$_DFF_P_} D _00312_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][30]$_DFF_P_} D {\ECO_D_u0.w[0][30]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][31]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][31]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][31]$_DFF_P_} A {\u0.w[0][31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][31]$_DFF_P_} B _00313_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][31]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][31]$_DFF_P_} Z {\ECO_D_u0.w[0][31]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][31]$_DFF_P_} D _00313_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][31]$_DFF_P_} D {\ECO_D_u0.w[0][31]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][3]$_DFF_P_} A {\u0.w[0][3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][3]$_DFF_P_} B _00314_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][3]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][3]$_DFF_P_} Z {\ECO_D_u0.w[0][3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][3]$_DFF_P_} D _00314_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][3]$_DFF_P_} D {\ECO_D_u0.w[0][3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][4]$_DFF_P_} A {\u0.w[0][4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][4]$_DFF_P_} B _00315_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][4]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][4]$_DFF_P_} Z {\ECO_D_u0.w[0][4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][4]$_DFF_P_} D _00315_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][4]$_DFF_P_} D {\ECO_D_u0.w[0][4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][5]$_DFF_P_} A {\u0.w[0][5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][5]$_DFF_P_} B _00316_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][5]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][5]$_DFF_P_} Z {\ECO_D_u0.w[0][5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][5]$_DFF_P_} D _00316_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][5]$_DFF_P_} D {\ECO_D_u0.w[0][5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][6]$_DFF_P_} A {\u0.w[0][6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][6]$_DFF_P_} B _00317_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][6]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][6]$_DFF_P_} Z {\ECO_D_u0.w[0][6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][6]$_DFF_P_} D _00317_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][6]$_DFF_P_} D {\ECO_D_u0.w[0][6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][7]$_DFF_P_} A {\u0.w[0][7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][7]$_DFF_P_} B _00318_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][7]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][7]$_DFF_P_} Z {\ECO_D_u0.w[0][7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][7]$_DFF_P_} D _00318_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][7]$_DFF_P_} D {\ECO_D_u0.w[0][7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][16]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][16]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][16]$_DFF_P_} A {\u0.w[1][16]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][16]$_DFF_P_} B _00328_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][16]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][16]$_DFF_P_} Z {\ECO_D_u0.w[1][16]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][16]$_DFF_P_} D _00328_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][16]$_DFF_P_} D {\ECO_D_u0.w[1][16]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][18]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][18]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][18]$_DFF_P_} A {\u0.w[1][18]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][18]$_DFF_P_} B _00330_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][18]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][18]$_DFF_P_} Z {\ECO_D_u0.w[1][18]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][18]$_DFF_P_} D _00330_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][18]$_DFF_P_} D {\ECO_D_u0.w[1][18]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][19]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][19]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][19]$_DFF_P_} A {\u0.w[1][19]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][19]$_DFF_P_} B _00331_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][19]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][19]$_DFF_P_} Z {\ECO_D_u0.w[1][19]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][19]$_DFF_P_} D _00331_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][19]$_DFF_P_} D {\ECO_D_u0.w[1][19]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][21]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][21]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][21]$_DFF_P_} A {\u0.w[1][21]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][21]$_DFF_P_} B _00334_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][21]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][21]$_DFF_P_} Z {\ECO_D_u0.w[1][21]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][21]$_DFF_P_} D _00334_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][21]$_DFF_P_} D {\ECO_D_u0.w[1][21]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][22]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][22]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][22]$_DFF_P_} A {\u0.w[1][22]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][22]$_DFF_P_} B _00335_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][22]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][22]$_DFF_P_} Z {\ECO_D_u0.w[1][22]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][22]$_DFF_P_} D _00335_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][22]$_DFF_P_} D {\ECO_D_u0.w[1][22]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][23]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][23]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][23]$_DFF_P_} A {\u0.w[1][23]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][23]$_DFF_P_} B _00336_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][23]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][23]$_DFF_P_} Z {\ECO_D_u0.w[1][23]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][23]$_DFF_P_} D _00336_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][23]$_DFF_P_} D {\ECO_D_u0.w[1][23]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][24]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][24]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][24]$_DFF_P_} A {\u0.w[2][24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][24]$_DFF_P_} B _00369_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][24]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][24]$_DFF_P_} Z {\ECO_D_u0.w[2][24]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][24]$_DFF_P_} D _00369_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][24]$_DFF_P_} D {\ECO_D_u0.w[2][24]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][25]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][25]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][25]$_DFF_P_} A {\u0.w[2][25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][25]$_DFF_P_} B _00370_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][25]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][25]$_DFF_P_} Z {\ECO_D_u0.w[2][25]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][25]$_DFF_P_} D _00370_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][25]$_DFF_P_} D {\ECO_D_u0.w[2][25]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][26]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][26]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][26]$_DFF_P_} A {\u0.w[2][26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][26]$_DFF_P_} B _00371_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][26]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][26]$_DFF_P_} Z {\ECO_D_u0.w[2][26]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][26]$_DFF_P_} D _00371_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][26]$_DFF_P_} D {\ECO_D_u0.w[2][26]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][27]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][27]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][27]$_DFF_P_} A {\u0.w[2][27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][27]$_DFF_P_} B _00372_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][27]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][27]$_DFF_P_} Z {\ECO_D_u0.w[2][27]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][27]$_DFF_P_} D _00372_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][27]$_DFF_P_} D {\ECO_D_u0.w[2][27]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][28]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][28]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][28]$_DFF_P_} A {\u0.w[2][28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][28]$_DFF_P_} B _00373_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][28]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][28]$_DFF_P_} Z {\ECO_D_u0.w[2][28]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][28]$_DFF_P_} D _00373_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][28]$_DFF_P_} D {\ECO_D_u0.w[2][28]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][29]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][29]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][29]$_DFF_P_} A {\u0.w[2][29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][29]$_DFF_P_} B _00374_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][29]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][29]$_DFF_P_} Z {\ECO_D_u0.w[2][29]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][29]$_DFF_P_} D _00374_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][29]$_DFF_P_} D {\ECO_D_u0.w[2][29]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][30]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][30]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][30]$_DFF_P_} A {\u0.w[2][30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][30]$_DFF_P_} B _00376_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][30]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][30]$_DFF_P_} Z {\ECO_D_u0.w[2][30]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][30]$_DFF_P_} D _00376_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][30]$_DFF_P_} D {\ECO_D_u0.w[2][30]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][31]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][31]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][31]$_DFF_P_} A {\u0.w[2][31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][31]$_DFF_P_} B _00377_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][31]$_DFF_P_} S clk_gate_cond_net_13 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][31]$_DFF_P_} Z {\ECO_D_u0.w[2][31]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][31]$_DFF_P_} D _00377_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][31]$_DFF_P_} D {\ECO_D_u0.w[2][31]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_1 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_14 -moduleBased aes_cipher_top }

# ==== [3/9] aes_cipher_top : clk_gate_2 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_21
#   gated clock : gated_clk_22
#   registers   : 92   mux cell: MUX2_X2
detachTerm {\sa01_sr[7]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa01_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[0]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[1]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa03_sr[7]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa03_sr[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[0]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[2]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[4]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa13_sr[5]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa13_sr[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa23_sr[0]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa23_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[0]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[1]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[3]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\sa33_sr[6]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\sa33_sr[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[0]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[0]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[104]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[104]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[105]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[105]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[106]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[106]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[107]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[107]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[108]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[108]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[109]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[109]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[110]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[110]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[111]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[111]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[112]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[112]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[113]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[113]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[114]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[114]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[115]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[115]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[116]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[116]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[117]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[117]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[118]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[118]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[119]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[119]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[1]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[1]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[2]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[2]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[3]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[3]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[40]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[40]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[41]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[41]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[42]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[42]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[43]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[43]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[44]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[44]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[45]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[45]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[46]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[46]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[47]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[47]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[4]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[4]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[5]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[5]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[6]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[6]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[7]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[7]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[88]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[88]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[89]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[89]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[90]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[90]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[91]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[91]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[92]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[92]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[93]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[93]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[94]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[94]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[95]$_DFFE_PP_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\text_in_r[95]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][10]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][10]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][11]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][11]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][12]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][12]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][13]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][13]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][14]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][14]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][15]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][15]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][16]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][16]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][17]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][17]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][18]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][18]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][19]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][19]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][21]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][21]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][22]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][22]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][23]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][23]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][8]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][8]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[0][9]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[0][9]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][24]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][24]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][25]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][25]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][26]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][26]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][27]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][27]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][28]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][28]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][29]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][29]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][30]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][30]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][31]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][31]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][10]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][10]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][11]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][11]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][12]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][12]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][13]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][13]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][14]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][14]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][15]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][15]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][8]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][8]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][9]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][9]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][0]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][1]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][2]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][3]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][4]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][5]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][6]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][7]$_DFF_P_} CK gated_clk_22 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_sa01_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa01_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[7]$_DFF_P_} A {\sa01_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[7]$_DFF_P_} B _00047_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[7]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa01_sr[7]$_DFF_P_} Z {\ECO_D_sa01_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa01_sr[7]$_DFF_P_} D _00047_ -moduleBased aes_cipher_top
attachTerm {\sa01_sr[7]$_DFF_P_} D {\ECO_D_sa01_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[0]$_DFF_P_} A {\sa03_sr[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[0]$_DFF_P_} B _00056_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[0]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[0]$_DFF_P_} Z {\ECO_D_sa03_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[0]$_DFF_P_} D _00056_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[0]$_DFF_P_} D {\ECO_D_sa03_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[1]$_DFF_P_} A {\sa03_sr[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[1]$_DFF_P_} B _00057_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[1]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[1]$_DFF_P_} Z {\ECO_D_sa03_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[1]$_DFF_P_} D _00057_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[1]$_DFF_P_} D {\ECO_D_sa03_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa03_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa03_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[7]$_DFF_P_} A {\sa03_sr[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[7]$_DFF_P_} B _00063_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[7]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa03_sr[7]$_DFF_P_} Z {\ECO_D_sa03_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa03_sr[7]$_DFF_P_} D _00063_ -moduleBased aes_cipher_top
attachTerm {\sa03_sr[7]$_DFF_P_} D {\ECO_D_sa03_sr[7]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[0]$_DFF_P_} A {\sa10_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[0]$_DFF_P_} B _00064_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[0]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[0]$_DFF_P_} Z {\ECO_D_sa13_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[0]$_DFF_P_} D _00064_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[0]$_DFF_P_} D {\ECO_D_sa13_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[2]$_DFF_P_} A {\sa10_sub[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[2]$_DFF_P_} B _00066_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[2]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[2]$_DFF_P_} Z {\ECO_D_sa13_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[2]$_DFF_P_} D _00066_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[2]$_DFF_P_} D {\ECO_D_sa13_sr[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[4]$_DFF_P_} A {\sa10_sub[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[4]$_DFF_P_} B _00068_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[4]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[4]$_DFF_P_} Z {\ECO_D_sa13_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[4]$_DFF_P_} D _00068_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[4]$_DFF_P_} D {\ECO_D_sa13_sr[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa13_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa13_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[5]$_DFF_P_} A {\sa10_sub[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[5]$_DFF_P_} B _00069_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[5]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa13_sr[5]$_DFF_P_} Z {\ECO_D_sa13_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa13_sr[5]$_DFF_P_} D _00069_ -moduleBased aes_cipher_top
attachTerm {\sa13_sr[5]$_DFF_P_} D {\ECO_D_sa13_sr[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa23_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa23_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[0]$_DFF_P_} A {\sa21_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[0]$_DFF_P_} B _00104_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[0]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa23_sr[0]$_DFF_P_} Z {\ECO_D_sa23_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa23_sr[0]$_DFF_P_} D _00104_ -moduleBased aes_cipher_top
attachTerm {\sa23_sr[0]$_DFF_P_} D {\ECO_D_sa23_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[0]$_DFF_P_} A {\sa32_sub[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[0]$_DFF_P_} B _00144_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[0]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[0]$_DFF_P_} Z {\ECO_D_sa33_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[0]$_DFF_P_} D _00144_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[0]$_DFF_P_} D {\ECO_D_sa33_sr[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[1]$_DFF_P_} A {\sa32_sub[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[1]$_DFF_P_} B _00145_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[1]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[1]$_DFF_P_} Z {\ECO_D_sa33_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[1]$_DFF_P_} D _00145_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[1]$_DFF_P_} D {\ECO_D_sa33_sr[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[3]$_DFF_P_} A {\sa32_sub[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[3]$_DFF_P_} B _00147_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[3]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[3]$_DFF_P_} Z {\ECO_D_sa33_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[3]$_DFF_P_} D _00147_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[3]$_DFF_P_} D {\ECO_D_sa33_sr[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_sa33_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_sa33_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[6]$_DFF_P_} A {\sa32_sub[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[6]$_DFF_P_} B _00150_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[6]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_sa33_sr[6]$_DFF_P_} Z {\ECO_D_sa33_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\sa33_sr[6]$_DFF_P_} D _00150_ -moduleBased aes_cipher_top
attachTerm {\sa33_sr[6]$_DFF_P_} D {\ECO_D_sa33_sr[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[0]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[0]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[0]$_DFFE_PP_} A {\text_in_r[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[0]$_DFFE_PP_} B _00501_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[0]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[0]$_DFFE_PP_} Z {\ECO_D_text_in_r[0]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[0]$_DFFE_PP_} D _00501_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[0]$_DFFE_PP_} D {\ECO_D_text_in_r[0]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[104]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[104]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[104]$_DFFE_PP_} A {\text_in_r[104]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[104]$_DFFE_PP_} B _00506_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[104]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[104]$_DFFE_PP_} Z {\ECO_D_text_in_r[104]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[104]$_DFFE_PP_} D _00506_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[104]$_DFFE_PP_} D {\ECO_D_text_in_r[104]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[105]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[105]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[105]$_DFFE_PP_} A {\text_in_r[105]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[105]$_DFFE_PP_} B _00507_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[105]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[105]$_DFFE_PP_} Z {\ECO_D_text_in_r[105]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[105]$_DFFE_PP_} D _00507_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[105]$_DFFE_PP_} D {\ECO_D_text_in_r[105]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[106]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[106]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[106]$_DFFE_PP_} A {\text_in_r[106]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[106]$_DFFE_PP_} B _00508_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[106]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[106]$_DFFE_PP_} Z {\ECO_D_text_in_r[106]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[106]$_DFFE_PP_} D _00508_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[106]$_DFFE_PP_} D {\ECO_D_text_in_r[106]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[107]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[107]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[107]$_DFFE_PP_} A {\text_in_r[107]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[107]$_DFFE_PP_} B _00509_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[107]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[107]$_DFFE_PP_} Z {\ECO_D_text_in_r[107]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[107]$_DFFE_PP_} D _00509_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[107]$_DFFE_PP_} D {\ECO_D_text_in_r[107]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[108]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[108]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[108]$_DFFE_PP_} A {\text_in_r[108]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[108]$_DFFE_PP_} B _00510_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[108]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[108]$_DFFE_PP_} Z {\ECO_D_text_in_r[108]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[108]$_DFFE_PP_} D _00510_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[108]$_DFFE_PP_} D {\ECO_D_text_in_r[108]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[109]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[109]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[109]$_DFFE_PP_} A {\text_in_r[109]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[109]$_DFFE_PP_} B _00511_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[109]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[109]$_DFFE_PP_} Z {\ECO_D_text_in_r[109]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[109]$_DFFE_PP_} D _00511_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[109]$_DFFE_PP_} D {\ECO_D_text_in_r[109]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[110]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[110]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[110]$_DFFE_PP_} A {\text_in_r[110]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[110]$_DFFE_PP_} B _00513_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[110]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[110]$_DFFE_PP_} Z {\ECO_D_text_in_r[110]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[110]$_DFFE_PP_} D _00513_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[110]$_DFFE_PP_} D {\ECO_D_text_in_r[110]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[111]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[111]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[111]$_DFFE_PP_} A {\text_in_r[111]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[111]$_DFFE_PP_} B _00514_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[111]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[111]$_DFFE_PP_} Z {\ECO_D_text_in_r[111]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[111]$_DFFE_PP_} D _00514_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[111]$_DFFE_PP_} D {\ECO_D_text_in_r[111]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[112]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[112]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[112]$_DFFE_PP_} A {\text_in_r[112]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[112]$_DFFE_PP_} B _00515_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[112]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[112]$_DFFE_PP_} Z {\ECO_D_text_in_r[112]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[112]$_DFFE_PP_} D _00515_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[112]$_DFFE_PP_} D {\ECO_D_text_in_r[112]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[113]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[113]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[113]$_DFFE_PP_} A {\text_in_r[113]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[113]$_DFFE_PP_} B _00516_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[113]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[113]$_DFFE_PP_} Z {\ECO_D_text_in_r[113]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[113]$_DFFE_PP_} D _00516_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[113]$_DFFE_PP_} D {\ECO_D_text_in_r[113]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[114]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[114]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[114]$_DFFE_PP_} A {\text_in_r[114]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[114]$_DFFE_PP_} B _00517_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[114]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[114]$_DFFE_PP_} Z {\ECO_D_text_in_r[114]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[114]$_DFFE_PP_} D _00517_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[114]$_DFFE_PP_} D {\ECO_D_text_in_r[114]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[115]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[115]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[115]$_DFFE_PP_} A {\text_in_r[115]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[115]$_DFFE_PP_} B _00518_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[115]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[115]$_DFFE_PP_} Z {\ECO_D_text_in_r[115]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[115]$_DFFE_PP_} D _00518_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[115]$_DFFE_PP_} D {\ECO_D_text_in_r[115]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[116]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[116]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[116]$_DFFE_PP_} A {\text_in_r[116]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[116]$_DFFE_PP_} B _00519_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[116]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[116]$_DFFE_PP_} Z {\ECO_D_text_in_r[116]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[116]$_DFFE_PP_} D _00519_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[116]$_DFFE_PP_} D {\ECO_D_text_in_r[116]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[117]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[117]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[117]$_DFFE_PP_} A {\text_in_r[117]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[117]$_DFFE_PP_} B _00520_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[117]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[117]$_DFFE_PP_} Z {\ECO_D_text_in_r[117]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[117]$_DFFE_PP_} D _00520_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[117]$_DFFE_PP_} D {\ECO_D_text_in_r[117]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[118]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[118]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[118]$_DFFE_PP_} A {\text_in_r[118]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[118]$_DFFE_PP_} B _00521_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[118]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[118]$_DFFE_PP_} Z {\ECO_D_text_in_r[118]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[118]$_DFFE_PP_} D _00521_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[118]$_DFFE_PP_} D {\ECO_D_text_in_r[118]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[119]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[119]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[119]$_DFFE_PP_} A {\text_in_r[119]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[119]$_DFFE_PP_} B _00522_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[119]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[119]$_DFFE_PP_} Z {\ECO_D_text_in_r[119]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[119]$_DFFE_PP_} D _00522_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[119]$_DFFE_PP_} D {\ECO_D_text_in_r[119]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[1]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[1]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[1]$_DFFE_PP_} A {\text_in_r[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[1]$_DFFE_PP_} B _00540_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[1]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[1]$_DFFE_PP_} Z {\ECO_D_text_in_r[1]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[1]$_DFFE_PP_} D _00540_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[1]$_DFFE_PP_} D {\ECO_D_text_in_r[1]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[2]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[2]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[2]$_DFFE_PP_} A {\text_in_r[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[2]$_DFFE_PP_} B _00551_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[2]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[2]$_DFFE_PP_} Z {\ECO_D_text_in_r[2]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[2]$_DFFE_PP_} D _00551_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[2]$_DFFE_PP_} D {\ECO_D_text_in_r[2]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[3]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[3]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[3]$_DFFE_PP_} A {\text_in_r[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[3]$_DFFE_PP_} B _00562_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[3]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[3]$_DFFE_PP_} Z {\ECO_D_text_in_r[3]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[3]$_DFFE_PP_} D _00562_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[3]$_DFFE_PP_} D {\ECO_D_text_in_r[3]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[40]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[40]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[40]$_DFFE_PP_} A {\text_in_r[40]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[40]$_DFFE_PP_} B _00563_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[40]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[40]$_DFFE_PP_} Z {\ECO_D_text_in_r[40]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[40]$_DFFE_PP_} D _00563_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[40]$_DFFE_PP_} D {\ECO_D_text_in_r[40]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[41]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[41]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[41]$_DFFE_PP_} A {\text_in_r[41]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[41]$_DFFE_PP_} B _00564_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[41]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[41]$_DFFE_PP_} Z {\ECO_D_text_in_r[41]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[41]$_DFFE_PP_} D _00564_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[41]$_DFFE_PP_} D {\ECO_D_text_in_r[41]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[42]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[42]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[42]$_DFFE_PP_} A {\text_in_r[42]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[42]$_DFFE_PP_} B _00565_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[42]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[42]$_DFFE_PP_} Z {\ECO_D_text_in_r[42]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[42]$_DFFE_PP_} D _00565_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[42]$_DFFE_PP_} D {\ECO_D_text_in_r[42]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[43]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[43]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[43]$_DFFE_PP_} A {\text_in_r[43]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[43]$_DFFE_PP_} B _00566_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[43]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[43]$_DFFE_PP_} Z {\ECO_D_text_in_r[43]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[43]$_DFFE_PP_} D _00566_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[43]$_DFFE_PP_} D {\ECO_D_text_in_r[43]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[44]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[44]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[44]$_DFFE_PP_} A {\text_in_r[44]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[44]$_DFFE_PP_} B _00567_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[44]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[44]$_DFFE_PP_} Z {\ECO_D_text_in_r[44]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[44]$_DFFE_PP_} D _00567_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[44]$_DFFE_PP_} D {\ECO_D_text_in_r[44]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[45]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[45]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[45]$_DFFE_PP_} A {\text_in_r[45]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[45]$_DFFE_PP_} B _00568_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[45]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[45]$_DFFE_PP_} Z {\ECO_D_text_in_r[45]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[45]$_DFFE_PP_} D _00568_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[45]$_DFFE_PP_} D {\ECO_D_text_in_r[45]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[46]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[46]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[46]$_DFFE_PP_} A {\text_in_r[46]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[46]$_DFFE_PP_} B _00569_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[46]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[46]$_DFFE_PP_} Z {\ECO_D_text_in_r[46]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[46]$_DFFE_PP_} D _00569_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[46]$_DFFE_PP_} D {\ECO_D_text_in_r[46]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[47]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[47]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[47]$_DFFE_PP_} A {\text_in_r[47]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[47]$_DFFE_PP_} B _00570_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[47]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[47]$_DFFE_PP_} Z {\ECO_D_text_in_r[47]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[47]$_DFFE_PP_} D _00570_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[47]$_DFFE_PP_} D {\ECO_D_text_in_r[47]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[4]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[4]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[4]$_DFFE_PP_} A {\text_in_r[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[4]$_DFFE_PP_} B _00573_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[4]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[4]$_DFFE_PP_} Z {\ECO_D_text_in_r[4]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[4]$_DFFE_PP_} D _00573_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[4]$_DFFE_PP_} D {\ECO_D_text_in_r[4]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[5]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[5]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[5]$_DFFE_PP_} A {\text_in_r[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[5]$_DFFE_PP_} B _00584_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[5]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[5]$_DFFE_PP_} Z {\ECO_D_text_in_r[5]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[5]$_DFFE_PP_} D _00584_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[5]$_DFFE_PP_} D {\ECO_D_text_in_r[5]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[6]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[6]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[6]$_DFFE_PP_} A {\text_in_r[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[6]$_DFFE_PP_} B _00595_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[6]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[6]$_DFFE_PP_} Z {\ECO_D_text_in_r[6]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[6]$_DFFE_PP_} D _00595_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[6]$_DFFE_PP_} D {\ECO_D_text_in_r[6]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[7]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[7]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[7]$_DFFE_PP_} A {\text_in_r[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[7]$_DFFE_PP_} B _00606_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[7]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[7]$_DFFE_PP_} Z {\ECO_D_text_in_r[7]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[7]$_DFFE_PP_} D _00606_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[7]$_DFFE_PP_} D {\ECO_D_text_in_r[7]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[88]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[88]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[88]$_DFFE_PP_} A {\text_in_r[88]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[88]$_DFFE_PP_} B _00615_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[88]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[88]$_DFFE_PP_} Z {\ECO_D_text_in_r[88]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[88]$_DFFE_PP_} D _00615_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[88]$_DFFE_PP_} D {\ECO_D_text_in_r[88]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[89]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[89]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[89]$_DFFE_PP_} A {\text_in_r[89]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[89]$_DFFE_PP_} B _00616_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[89]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[89]$_DFFE_PP_} Z {\ECO_D_text_in_r[89]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[89]$_DFFE_PP_} D _00616_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[89]$_DFFE_PP_} D {\ECO_D_text_in_r[89]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[90]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[90]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[90]$_DFFE_PP_} A {\text_in_r[90]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[90]$_DFFE_PP_} B _00618_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[90]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[90]$_DFFE_PP_} Z {\ECO_D_text_in_r[90]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[90]$_DFFE_PP_} D _00618_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[90]$_DFFE_PP_} D {\ECO_D_text_in_r[90]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[91]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[91]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[91]$_DFFE_PP_} A {\text_in_r[91]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[91]$_DFFE_PP_} B _00619_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[91]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[91]$_DFFE_PP_} Z {\ECO_D_text_in_r[91]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[91]$_DFFE_PP_} D _00619_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[91]$_DFFE_PP_} D {\ECO_D_text_in_r[91]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[92]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[92]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[92]$_DFFE_PP_} A {\text_in_r[92]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[92]$_DFFE_PP_} B _00620_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[92]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[92]$_DFFE_PP_} Z {\ECO_D_text_in_r[92]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[92]$_DFFE_PP_} D _00620_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[92]$_DFFE_PP_} D {\ECO_D_text_in_r[92]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[93]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[93]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[93]$_DFFE_PP_} A {\text_in_r[93]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[93]$_DFFE_PP_} B _00621_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[93]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[93]$_DFFE_PP_} Z {\ECO_D_text_in_r[93]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[93]$_DFFE_PP_} D _00621_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[93]$_DFFE_PP_} D {\ECO_D_text_in_r[93]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[94]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[94]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[94]$_DFFE_PP_} A {\text_in_r[94]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[94]$_DFFE_PP_} B _00622_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[94]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[94]$_DFFE_PP_} Z {\ECO_D_text_in_r[94]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[94]$_DFFE_PP_} D _00622_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[94]$_DFFE_PP_} D {\ECO_D_text_in_r[94]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[95]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[95]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[95]$_DFFE_PP_} A {\text_in_r[95]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[95]$_DFFE_PP_} B _00623_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[95]$_DFFE_PP_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[95]$_DFFE_PP_} Z {\ECO_D_text_in_r[95]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[95]$_DFFE_PP_} D _00623_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[95]$_DFFE_PP_} D {\ECO_D_text_in_r[95]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][10]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][10]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][10]$_DFF_P_} A {\u0.w[0][10]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][10]$_DFF_P_} B _00290_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][10]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][10]$_DFF_P_} Z {\ECO_D_u0.w[0][10]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][10]$_DFF_P_} D _00290_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][10]$_DFF_P_} D {\ECO_D_u0.w[0][10]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][11]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][11]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][11]$_DFF_P_} A {\u0.w[0][11]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][11]$_DFF_P_} B _00291_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][11]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][11]$_DFF_P_} Z {\ECO_D_u0.w[0][11]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][11]$_DFF_P_} D _00291_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][11]$_DFF_P_} D {\ECO_D_u0.w[0][11]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][12]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][12]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][12]$_DFF_P_} A {\u0.w[0][12]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][12]$_DFF_P_} B _00292_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][12]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][12]$_DFF_P_} Z {\ECO_D_u0.w[0][12]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][12]$_DFF_P_} D _00292_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][12]$_DFF_P_} D {\ECO_D_u0.w[0][12]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][13]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][13]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][13]$_DFF_P_} A {\u0.w[0][13]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][13]$_DFF_P_} B _00293_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][13]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][13]$_DFF_P_} Z {\ECO_D_u0.w[0][13]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][13]$_DFF_P_} D _00293_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][13]$_DFF_P_} D {\ECO_D_u0.w[0][13]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][14]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][14]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][14]$_DFF_P_} A {\u0.w[0][14]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][14]$_DFF_P_} B _00294_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][14]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][14]$_DFF_P_} Z {\ECO_D_u0.w[0][14]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][14]$_DFF_P_} D _00294_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][14]$_DFF_P_} D {\ECO_D_u0.w[0][14]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][15]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][15]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][15]$_DFF_P_} A {\u0.w[0][15]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][15]$_DFF_P_} B _00295_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][15]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][15]$_DFF_P_} Z {\ECO_D_u0.w[0][15]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][15]$_DFF_P_} D _00295_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][15]$_DFF_P_} D {\ECO_D_u0.w[0][15]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][16]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][16]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][16]$_DFF_P_} A {\u0.w[0][16]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][16]$_DFF_P_} B _00296_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][16]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][16]$_DFF_P_} Z {\ECO_D_u0.w[0][16]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][16]$_DFF_P_} D _00296_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][16]$_DFF_P_} D {\ECO_D_u0.w[0][16]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][17]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][17]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][17]$_DFF_P_} A {\u0.w[0][17]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][17]$_DFF_P_} B _00297_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][17]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][17]$_DFF_P_} Z {\ECO_D_u0.w[0][17]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][17]$_DFF_P_} D _00297_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][17]$_DFF_P_} D {\ECO_D_u0.w[0][17]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][18]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][18]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][18]$_DFF_P_} A {\u0.w[0][18]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][18]$_DFF_P_} B _00298_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][18]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][18]$_DFF_P_} Z {\ECO_D_u0.w[0][18]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][18]$_DFF_P_} D _00298_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][18]$_DFF_P_} D {\ECO_D_u0.w[0][18]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][19]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][19]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][19]$_DFF_P_} A {\u0.w[0][19]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][19]$_DFF_P_} B _00299_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][19]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][19]$_DFF_P_} Z {\ECO_D_u0.w[0][19]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][19]$_DFF_P_} D _00299_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][19]$_DFF_P_} D {\ECO_D_u0.w[0][19]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][21]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][21]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][21]$_DFF_P_} A {\u0.w[0][21]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][21]$_DFF_P_} B _00302_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][21]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][21]$_DFF_P_} Z {\ECO_D_u0.w[0][21]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][21]$_DFF_P_} D _00302_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][21]$_DFF_P_} D {\ECO_D_u0.w[0][21]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][22]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][22]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][22]$_DFF_P_} A {\u0.w[0][22]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][22]$_DFF_P_} B _00303_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][22]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][22]$_DFF_P_} Z {\ECO_D_u0.w[0][22]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][22]$_DFF_P_} D _00303_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][22]$_DFF_P_} D {\ECO_D_u0.w[0][22]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][23]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][23]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][23]$_DFF_P_} A {\u0.w[0][23]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][23]$_DFF_P_} B _00304_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][23]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][23]$_DFF_P_} Z {\ECO_D_u0.w[0][23]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][23]$_DFF_P_} D _00304_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][23]$_DFF_P_} D {\ECO_D_u0.w[0][23]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][8]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][8]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][8]$_DFF_P_} A {\u0.w[0][8]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][8]$_DFF_P_} B _00319_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][8]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][8]$_DFF_P_} Z {\ECO_D_u0.w[0][8]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][8]$_DFF_P_} D _00319_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][8]$_DFF_P_} D {\ECO_D_u0.w[0][8]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[0][9]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[0][9]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][9]$_DFF_P_} A {\u0.w[0][9]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][9]$_DFF_P_} B _00320_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][9]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[0][9]$_DFF_P_} Z {\ECO_D_u0.w[0][9]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[0][9]$_DFF_P_} D _00320_ -moduleBased aes_cipher_top
attachTerm {\u0.w[0][9]$_DFF_P_} D {\ECO_D_u0.w[0][9]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][24]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][24]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][24]$_DFF_P_} A {\u0.w[1][24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][24]$_DFF_P_} B _00337_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][24]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][24]$_DFF_P_} Z {\ECO_D_u0.w[1][24]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][24]$_DFF_P_} D _00337_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][24]$_DFF_P_} D {\ECO_D_u0.w[1][24]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][25]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][25]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][25]$_DFF_P_} A {\u0.w[1][25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][25]$_DFF_P_} B _00338_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][25]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][25]$_DFF_P_} Z {\ECO_D_u0.w[1][25]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][25]$_DFF_P_} D _00338_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][25]$_DFF_P_} D {\ECO_D_u0.w[1][25]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][26]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][26]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][26]$_DFF_P_} A {\u0.w[1][26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][26]$_DFF_P_} B _00339_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][26]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][26]$_DFF_P_} Z {\ECO_D_u0.w[1][26]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][26]$_DFF_P_} D _00339_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][26]$_DFF_P_} D {\ECO_D_u0.w[1][26]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][27]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][27]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][27]$_DFF_P_} A {\u0.w[1][27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][27]$_DFF_P_} B _00340_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][27]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][27]$_DFF_P_} Z {\ECO_D_u0.w[1][27]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][27]$_DFF_P_} D _00340_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][27]$_DFF_P_} D {\ECO_D_u0.w[1][27]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][28]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][28]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][28]$_DFF_P_} A {\u0.w[1][28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][28]$_DFF_P_} B _00341_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][28]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][28]$_DFF_P_} Z {\ECO_D_u0.w[1][28]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][28]$_DFF_P_} D _00341_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][28]$_DFF_P_} D {\ECO_D_u0.w[1][28]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][29]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][29]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][29]$_DFF_P_} A {\u0.w[1][29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][29]$_DFF_P_} B _00342_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][29]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][29]$_DFF_P_} Z {\ECO_D_u0.w[1][29]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][29]$_DFF_P_} D _00342_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][29]$_DFF_P_} D {\ECO_D_u0.w[1][29]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][30]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][30]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][30]$_DFF_P_} A {\u0.w[1][30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][30]$_DFF_P_} B _00344_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][30]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][30]$_DFF_P_} Z {\ECO_D_u0.w[1][30]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][30]$_DFF_P_} D _00344_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][30]$_DFF_P_} D {\ECO_D_u0.w[1][30]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][31]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][31]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][31]$_DFF_P_} A {\u0.w[1][31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][31]$_DFF_P_} B _00345_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][31]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][31]$_DFF_P_} Z {\ECO_D_u0.w[1][31]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][31]$_DFF_P_} D _00345_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][31]$_DFF_P_} D {\ECO_D_u0.w[1][31]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][10]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][10]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][10]$_DFF_P_} A {\u0.w[2][10]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][10]$_DFF_P_} B _00354_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][10]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][10]$_DFF_P_} Z {\ECO_D_u0.w[2][10]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][10]$_DFF_P_} D _00354_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][10]$_DFF_P_} D {\ECO_D_u0.w[2][10]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][11]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][11]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][11]$_DFF_P_} A {\u0.w[2][11]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][11]$_DFF_P_} B _00355_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][11]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][11]$_DFF_P_} Z {\ECO_D_u0.w[2][11]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][11]$_DFF_P_} D _00355_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][11]$_DFF_P_} D {\ECO_D_u0.w[2][11]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][12]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][12]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][12]$_DFF_P_} A {\u0.w[2][12]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][12]$_DFF_P_} B _00356_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][12]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][12]$_DFF_P_} Z {\ECO_D_u0.w[2][12]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][12]$_DFF_P_} D _00356_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][12]$_DFF_P_} D {\ECO_D_u0.w[2][12]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][13]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][13]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][13]$_DFF_P_} A {\u0.w[2][13]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][13]$_DFF_P_} B _00357_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][13]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][13]$_DFF_P_} Z {\ECO_D_u0.w[2][13]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][13]$_DFF_P_} D _00357_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][13]$_DFF_P_} D {\ECO_D_u0.w[2][13]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][14]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][14]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][14]$_DFF_P_} A {\u0.w[2][14]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][14]$_DFF_P_} B _00358_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][14]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][14]$_DFF_P_} Z {\ECO_D_u0.w[2][14]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][14]$_DFF_P_} D _00358_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][14]$_DFF_P_} D {\ECO_D_u0.w[2][14]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][15]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][15]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][15]$_DFF_P_} A {\u0.w[2][15]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][15]$_DFF_P_} B _00359_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][15]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][15]$_DFF_P_} Z {\ECO_D_u0.w[2][15]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][15]$_DFF_P_} D _00359_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][15]$_DFF_P_} D {\ECO_D_u0.w[2][15]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][8]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][8]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][8]$_DFF_P_} A {\u0.w[2][8]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][8]$_DFF_P_} B _00383_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][8]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][8]$_DFF_P_} Z {\ECO_D_u0.w[2][8]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][8]$_DFF_P_} D _00383_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][8]$_DFF_P_} D {\ECO_D_u0.w[2][8]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][9]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][9]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][9]$_DFF_P_} A {\u0.w[2][9]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][9]$_DFF_P_} B _00384_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][9]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][9]$_DFF_P_} Z {\ECO_D_u0.w[2][9]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][9]$_DFF_P_} D _00384_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][9]$_DFF_P_} D {\ECO_D_u0.w[2][9]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][0]$_DFF_P_} A {\u0.tmp_w[0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][0]$_DFF_P_} B _00385_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][0]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][0]$_DFF_P_} Z {\ECO_D_u0.w[3][0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][0]$_DFF_P_} D _00385_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][0]$_DFF_P_} D {\ECO_D_u0.w[3][0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][1]$_DFF_P_} A {\u0.tmp_w[1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][1]$_DFF_P_} B _00396_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][1]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][1]$_DFF_P_} Z {\ECO_D_u0.w[3][1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][1]$_DFF_P_} D _00396_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][1]$_DFF_P_} D {\ECO_D_u0.w[3][1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][2]$_DFF_P_} A {\u0.tmp_w[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][2]$_DFF_P_} B _00407_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][2]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][2]$_DFF_P_} Z {\ECO_D_u0.w[3][2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][2]$_DFF_P_} D _00407_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][2]$_DFF_P_} D {\ECO_D_u0.w[3][2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][3]$_DFF_P_} A {\u0.tmp_w[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][3]$_DFF_P_} B _00410_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][3]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][3]$_DFF_P_} Z {\ECO_D_u0.w[3][3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][3]$_DFF_P_} D _00410_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][3]$_DFF_P_} D {\ECO_D_u0.w[3][3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][4]$_DFF_P_} A {\u0.tmp_w[4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][4]$_DFF_P_} B _00411_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][4]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][4]$_DFF_P_} Z {\ECO_D_u0.w[3][4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][4]$_DFF_P_} D _00411_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][4]$_DFF_P_} D {\ECO_D_u0.w[3][4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][5]$_DFF_P_} A {\u0.tmp_w[5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][5]$_DFF_P_} B _00412_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][5]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][5]$_DFF_P_} Z {\ECO_D_u0.w[3][5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][5]$_DFF_P_} D _00412_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][5]$_DFF_P_} D {\ECO_D_u0.w[3][5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][6]$_DFF_P_} A {\u0.tmp_w[6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][6]$_DFF_P_} B _00413_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][6]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][6]$_DFF_P_} Z {\ECO_D_u0.w[3][6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][6]$_DFF_P_} D _00413_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][6]$_DFF_P_} D {\ECO_D_u0.w[3][6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][7]$_DFF_P_} A {\u0.tmp_w[7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][7]$_DFF_P_} B _00414_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][7]$_DFF_P_} S clk_gate_cond_net_21 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][7]$_DFF_P_} Z {\ECO_D_u0.w[3][7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][7]$_DFF_P_} D _00414_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][7]$_DFF_P_} D {\ECO_D_u0.w[3][7]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_2 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_22 -moduleBased aes_cipher_top }

# ==== [4/9] aes_cipher_top : clk_gate_3 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_32
#   gated clock : gated_clk_33
#   registers   : 17   mux cell: MUX2_X2
detachTerm {\text_in_r[10]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[10]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[11]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[11]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[12]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[12]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[13]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[13]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[14]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[14]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[15]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[15]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[8]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[8]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[9]$_DFFE_PP_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\text_in_r[9]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][17]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][17]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][10]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][10]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][11]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][11]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][12]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][12]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][13]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][13]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][14]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][14]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][15]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][15]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][8]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][8]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][9]$_DFF_P_} CK gated_clk_33 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][9]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[10]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[10]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[10]$_DFFE_PP_} A {\text_in_r[10]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[10]$_DFFE_PP_} B _00512_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[10]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[10]$_DFFE_PP_} Z {\ECO_D_text_in_r[10]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[10]$_DFFE_PP_} D _00512_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[10]$_DFFE_PP_} D {\ECO_D_text_in_r[10]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[11]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[11]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[11]$_DFFE_PP_} A {\text_in_r[11]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[11]$_DFFE_PP_} B _00523_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[11]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[11]$_DFFE_PP_} Z {\ECO_D_text_in_r[11]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[11]$_DFFE_PP_} D _00523_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[11]$_DFFE_PP_} D {\ECO_D_text_in_r[11]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[12]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[12]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[12]$_DFFE_PP_} A {\text_in_r[12]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[12]$_DFFE_PP_} B _00532_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[12]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[12]$_DFFE_PP_} Z {\ECO_D_text_in_r[12]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[12]$_DFFE_PP_} D _00532_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[12]$_DFFE_PP_} D {\ECO_D_text_in_r[12]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[13]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[13]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[13]$_DFFE_PP_} A {\text_in_r[13]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[13]$_DFFE_PP_} B _00533_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[13]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[13]$_DFFE_PP_} Z {\ECO_D_text_in_r[13]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[13]$_DFFE_PP_} D _00533_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[13]$_DFFE_PP_} D {\ECO_D_text_in_r[13]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[14]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[14]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[14]$_DFFE_PP_} A {\text_in_r[14]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[14]$_DFFE_PP_} B _00534_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[14]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[14]$_DFFE_PP_} Z {\ECO_D_text_in_r[14]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[14]$_DFFE_PP_} D _00534_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[14]$_DFFE_PP_} D {\ECO_D_text_in_r[14]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[15]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[15]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[15]$_DFFE_PP_} A {\text_in_r[15]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[15]$_DFFE_PP_} B _00535_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[15]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[15]$_DFFE_PP_} Z {\ECO_D_text_in_r[15]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[15]$_DFFE_PP_} D _00535_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[15]$_DFFE_PP_} D {\ECO_D_text_in_r[15]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[8]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[8]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[8]$_DFFE_PP_} A {\text_in_r[8]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[8]$_DFFE_PP_} B _00617_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[8]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[8]$_DFFE_PP_} Z {\ECO_D_text_in_r[8]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[8]$_DFFE_PP_} D _00617_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[8]$_DFFE_PP_} D {\ECO_D_text_in_r[8]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[9]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[9]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[9]$_DFFE_PP_} A {\text_in_r[9]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[9]$_DFFE_PP_} B _00628_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[9]$_DFFE_PP_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[9]$_DFFE_PP_} Z {\ECO_D_text_in_r[9]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[9]$_DFFE_PP_} D _00628_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[9]$_DFFE_PP_} D {\ECO_D_text_in_r[9]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][17]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][17]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][17]$_DFF_P_} A {\u0.w[1][17]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][17]$_DFF_P_} B _00329_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][17]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][17]$_DFF_P_} Z {\ECO_D_u0.w[1][17]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][17]$_DFF_P_} D _00329_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][17]$_DFF_P_} D {\ECO_D_u0.w[1][17]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][10]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][10]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][10]$_DFF_P_} A {\u0.tmp_w[10]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][10]$_DFF_P_} B _00386_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][10]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][10]$_DFF_P_} Z {\ECO_D_u0.w[3][10]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][10]$_DFF_P_} D _00386_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][10]$_DFF_P_} D {\ECO_D_u0.w[3][10]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][11]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][11]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][11]$_DFF_P_} A {\u0.tmp_w[11]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][11]$_DFF_P_} B _00387_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][11]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][11]$_DFF_P_} Z {\ECO_D_u0.w[3][11]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][11]$_DFF_P_} D _00387_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][11]$_DFF_P_} D {\ECO_D_u0.w[3][11]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][12]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][12]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][12]$_DFF_P_} A {\u0.tmp_w[12]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][12]$_DFF_P_} B _00388_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][12]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][12]$_DFF_P_} Z {\ECO_D_u0.w[3][12]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][12]$_DFF_P_} D _00388_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][12]$_DFF_P_} D {\ECO_D_u0.w[3][12]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][13]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][13]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][13]$_DFF_P_} A {\u0.tmp_w[13]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][13]$_DFF_P_} B _00389_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][13]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][13]$_DFF_P_} Z {\ECO_D_u0.w[3][13]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][13]$_DFF_P_} D _00389_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][13]$_DFF_P_} D {\ECO_D_u0.w[3][13]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][14]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][14]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][14]$_DFF_P_} A {\u0.tmp_w[14]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][14]$_DFF_P_} B _00390_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][14]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][14]$_DFF_P_} Z {\ECO_D_u0.w[3][14]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][14]$_DFF_P_} D _00390_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][14]$_DFF_P_} D {\ECO_D_u0.w[3][14]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][15]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][15]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][15]$_DFF_P_} A {\u0.tmp_w[15]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][15]$_DFF_P_} B _00391_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][15]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][15]$_DFF_P_} Z {\ECO_D_u0.w[3][15]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][15]$_DFF_P_} D _00391_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][15]$_DFF_P_} D {\ECO_D_u0.w[3][15]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][8]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][8]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][8]$_DFF_P_} A {\u0.tmp_w[8]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][8]$_DFF_P_} B _00415_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][8]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][8]$_DFF_P_} Z {\ECO_D_u0.w[3][8]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][8]$_DFF_P_} D _00415_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][8]$_DFF_P_} D {\ECO_D_u0.w[3][8]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][9]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][9]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][9]$_DFF_P_} A {\u0.tmp_w[9]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][9]$_DFF_P_} B _00416_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][9]$_DFF_P_} S clk_gate_cond_net_32 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][9]$_DFF_P_} Z {\ECO_D_u0.w[3][9]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][9]$_DFF_P_} D _00416_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][9]$_DFF_P_} D {\ECO_D_u0.w[3][9]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_3 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_33 -moduleBased aes_cipher_top }

# ==== [5/9] aes_cipher_top : clk_gate_4 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_40
#   gated clock : gated_clk_41
#   registers   : 16   mux cell: MUX2_X2
detachTerm {\text_in_r[16]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[16]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[17]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[17]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[18]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[18]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[19]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[19]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[20]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[20]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[21]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[21]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[22]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[22]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[23]$_DFFE_PP_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\text_in_r[23]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][16]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][16]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][17]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][17]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][18]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][18]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][19]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][19]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][20]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][20]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][21]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][21]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][22]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][22]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][23]$_DFF_P_} CK gated_clk_41 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][23]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[16]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[16]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[16]$_DFFE_PP_} A {\text_in_r[16]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[16]$_DFFE_PP_} B _00536_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[16]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[16]$_DFFE_PP_} Z {\ECO_D_text_in_r[16]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[16]$_DFFE_PP_} D _00536_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[16]$_DFFE_PP_} D {\ECO_D_text_in_r[16]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[17]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[17]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[17]$_DFFE_PP_} A {\text_in_r[17]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[17]$_DFFE_PP_} B _00537_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[17]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[17]$_DFFE_PP_} Z {\ECO_D_text_in_r[17]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[17]$_DFFE_PP_} D _00537_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[17]$_DFFE_PP_} D {\ECO_D_text_in_r[17]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[18]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[18]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[18]$_DFFE_PP_} A {\text_in_r[18]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[18]$_DFFE_PP_} B _00538_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[18]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[18]$_DFFE_PP_} Z {\ECO_D_text_in_r[18]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[18]$_DFFE_PP_} D _00538_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[18]$_DFFE_PP_} D {\ECO_D_text_in_r[18]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[19]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[19]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[19]$_DFFE_PP_} A {\text_in_r[19]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[19]$_DFFE_PP_} B _00539_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[19]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[19]$_DFFE_PP_} Z {\ECO_D_text_in_r[19]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[19]$_DFFE_PP_} D _00539_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[19]$_DFFE_PP_} D {\ECO_D_text_in_r[19]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[20]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[20]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[20]$_DFFE_PP_} A {\text_in_r[20]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[20]$_DFFE_PP_} B _00541_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[20]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[20]$_DFFE_PP_} Z {\ECO_D_text_in_r[20]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[20]$_DFFE_PP_} D _00541_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[20]$_DFFE_PP_} D {\ECO_D_text_in_r[20]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[21]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[21]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[21]$_DFFE_PP_} A {\text_in_r[21]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[21]$_DFFE_PP_} B _00542_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[21]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[21]$_DFFE_PP_} Z {\ECO_D_text_in_r[21]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[21]$_DFFE_PP_} D _00542_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[21]$_DFFE_PP_} D {\ECO_D_text_in_r[21]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[22]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[22]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[22]$_DFFE_PP_} A {\text_in_r[22]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[22]$_DFFE_PP_} B _00543_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[22]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[22]$_DFFE_PP_} Z {\ECO_D_text_in_r[22]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[22]$_DFFE_PP_} D _00543_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[22]$_DFFE_PP_} D {\ECO_D_text_in_r[22]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[23]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[23]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[23]$_DFFE_PP_} A {\text_in_r[23]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[23]$_DFFE_PP_} B _00544_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[23]$_DFFE_PP_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[23]$_DFFE_PP_} Z {\ECO_D_text_in_r[23]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[23]$_DFFE_PP_} D _00544_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[23]$_DFFE_PP_} D {\ECO_D_text_in_r[23]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][16]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][16]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][16]$_DFF_P_} A {\u0.tmp_w[16]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][16]$_DFF_P_} B _00392_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][16]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][16]$_DFF_P_} Z {\ECO_D_u0.w[3][16]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][16]$_DFF_P_} D _00392_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][16]$_DFF_P_} D {\ECO_D_u0.w[3][16]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][17]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][17]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][17]$_DFF_P_} A {\u0.tmp_w[17]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][17]$_DFF_P_} B _00393_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][17]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][17]$_DFF_P_} Z {\ECO_D_u0.w[3][17]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][17]$_DFF_P_} D _00393_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][17]$_DFF_P_} D {\ECO_D_u0.w[3][17]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][18]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][18]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][18]$_DFF_P_} A {\u0.tmp_w[18]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][18]$_DFF_P_} B _00394_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][18]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][18]$_DFF_P_} Z {\ECO_D_u0.w[3][18]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][18]$_DFF_P_} D _00394_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][18]$_DFF_P_} D {\ECO_D_u0.w[3][18]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][19]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][19]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][19]$_DFF_P_} A {\u0.tmp_w[19]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][19]$_DFF_P_} B _00395_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][19]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][19]$_DFF_P_} Z {\ECO_D_u0.w[3][19]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][19]$_DFF_P_} D _00395_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][19]$_DFF_P_} D {\ECO_D_u0.w[3][19]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][20]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][20]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][20]$_DFF_P_} A {\u0.tmp_w[20]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][20]$_DFF_P_} B _00397_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][20]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][20]$_DFF_P_} Z {\ECO_D_u0.w[3][20]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][20]$_DFF_P_} D _00397_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][20]$_DFF_P_} D {\ECO_D_u0.w[3][20]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][21]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][21]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][21]$_DFF_P_} A {\u0.tmp_w[21]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][21]$_DFF_P_} B _00398_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][21]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][21]$_DFF_P_} Z {\ECO_D_u0.w[3][21]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][21]$_DFF_P_} D _00398_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][21]$_DFF_P_} D {\ECO_D_u0.w[3][21]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][22]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][22]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][22]$_DFF_P_} A {\u0.tmp_w[22]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][22]$_DFF_P_} B _00399_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][22]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][22]$_DFF_P_} Z {\ECO_D_u0.w[3][22]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][22]$_DFF_P_} D _00399_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][22]$_DFF_P_} D {\ECO_D_u0.w[3][22]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][23]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][23]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][23]$_DFF_P_} A {\u0.tmp_w[23]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][23]$_DFF_P_} B _00400_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][23]$_DFF_P_} S clk_gate_cond_net_40 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][23]$_DFF_P_} Z {\ECO_D_u0.w[3][23]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][23]$_DFF_P_} D _00400_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][23]$_DFF_P_} D {\ECO_D_u0.w[3][23]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_4 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_41 -moduleBased aes_cipher_top }

# ==== [6/9] aes_cipher_top : clk_gate_5 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_49
#   gated clock : gated_clk_50
#   registers   : 32   mux cell: MUX2_X2
detachTerm {\text_in_r[24]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[24]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[25]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[25]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[26]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[26]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[27]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[27]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[28]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[28]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[29]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[29]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[30]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[30]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[31]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[31]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[72]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[72]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[73]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[73]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[74]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[74]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[75]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[75]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[76]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[76]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[77]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[77]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[78]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[78]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[79]$_DFFE_PP_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\text_in_r[79]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][10]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][10]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][11]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][11]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][12]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][12]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][13]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][13]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][14]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][14]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][15]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][15]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][8]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][8]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][9]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][9]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][24]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][24]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][25]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][25]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][26]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][26]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][27]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][27]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][28]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][28]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][29]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][29]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][30]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][30]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[3][31]$_DFF_P_} CK gated_clk_50 -moduleBased aes_cipher_top
attachTerm {\u0.w[3][31]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[24]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[24]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[24]$_DFFE_PP_} A {\text_in_r[24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[24]$_DFFE_PP_} B _00545_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[24]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[24]$_DFFE_PP_} Z {\ECO_D_text_in_r[24]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[24]$_DFFE_PP_} D _00545_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[24]$_DFFE_PP_} D {\ECO_D_text_in_r[24]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[25]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[25]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[25]$_DFFE_PP_} A {\text_in_r[25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[25]$_DFFE_PP_} B _00546_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[25]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[25]$_DFFE_PP_} Z {\ECO_D_text_in_r[25]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[25]$_DFFE_PP_} D _00546_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[25]$_DFFE_PP_} D {\ECO_D_text_in_r[25]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[26]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[26]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[26]$_DFFE_PP_} A {\text_in_r[26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[26]$_DFFE_PP_} B _00547_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[26]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[26]$_DFFE_PP_} Z {\ECO_D_text_in_r[26]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[26]$_DFFE_PP_} D _00547_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[26]$_DFFE_PP_} D {\ECO_D_text_in_r[26]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[27]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[27]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[27]$_DFFE_PP_} A {\text_in_r[27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[27]$_DFFE_PP_} B _00548_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[27]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[27]$_DFFE_PP_} Z {\ECO_D_text_in_r[27]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[27]$_DFFE_PP_} D _00548_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[27]$_DFFE_PP_} D {\ECO_D_text_in_r[27]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[28]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[28]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[28]$_DFFE_PP_} A {\text_in_r[28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[28]$_DFFE_PP_} B _00549_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[28]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[28]$_DFFE_PP_} Z {\ECO_D_text_in_r[28]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[28]$_DFFE_PP_} D _00549_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[28]$_DFFE_PP_} D {\ECO_D_text_in_r[28]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[29]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[29]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[29]$_DFFE_PP_} A {\text_in_r[29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[29]$_DFFE_PP_} B _00550_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[29]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[29]$_DFFE_PP_} Z {\ECO_D_text_in_r[29]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[29]$_DFFE_PP_} D _00550_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[29]$_DFFE_PP_} D {\ECO_D_text_in_r[29]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[30]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[30]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[30]$_DFFE_PP_} A {\text_in_r[30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[30]$_DFFE_PP_} B _00552_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[30]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[30]$_DFFE_PP_} Z {\ECO_D_text_in_r[30]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[30]$_DFFE_PP_} D _00552_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[30]$_DFFE_PP_} D {\ECO_D_text_in_r[30]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[31]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[31]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[31]$_DFFE_PP_} A {\text_in_r[31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[31]$_DFFE_PP_} B _00553_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[31]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[31]$_DFFE_PP_} Z {\ECO_D_text_in_r[31]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[31]$_DFFE_PP_} D _00553_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[31]$_DFFE_PP_} D {\ECO_D_text_in_r[31]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[72]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[72]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[72]$_DFFE_PP_} A {\text_in_r[72]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[72]$_DFFE_PP_} B _00598_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[72]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[72]$_DFFE_PP_} Z {\ECO_D_text_in_r[72]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[72]$_DFFE_PP_} D _00598_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[72]$_DFFE_PP_} D {\ECO_D_text_in_r[72]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[73]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[73]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[73]$_DFFE_PP_} A {\text_in_r[73]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[73]$_DFFE_PP_} B _00599_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[73]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[73]$_DFFE_PP_} Z {\ECO_D_text_in_r[73]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[73]$_DFFE_PP_} D _00599_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[73]$_DFFE_PP_} D {\ECO_D_text_in_r[73]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[74]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[74]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[74]$_DFFE_PP_} A {\text_in_r[74]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[74]$_DFFE_PP_} B _00600_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[74]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[74]$_DFFE_PP_} Z {\ECO_D_text_in_r[74]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[74]$_DFFE_PP_} D _00600_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[74]$_DFFE_PP_} D {\ECO_D_text_in_r[74]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[75]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[75]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[75]$_DFFE_PP_} A {\text_in_r[75]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[75]$_DFFE_PP_} B _00601_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[75]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[75]$_DFFE_PP_} Z {\ECO_D_text_in_r[75]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[75]$_DFFE_PP_} D _00601_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[75]$_DFFE_PP_} D {\ECO_D_text_in_r[75]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[76]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[76]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[76]$_DFFE_PP_} A {\text_in_r[76]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[76]$_DFFE_PP_} B _00602_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[76]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[76]$_DFFE_PP_} Z {\ECO_D_text_in_r[76]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[76]$_DFFE_PP_} D _00602_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[76]$_DFFE_PP_} D {\ECO_D_text_in_r[76]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[77]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[77]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[77]$_DFFE_PP_} A {\text_in_r[77]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[77]$_DFFE_PP_} B _00603_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[77]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[77]$_DFFE_PP_} Z {\ECO_D_text_in_r[77]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[77]$_DFFE_PP_} D _00603_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[77]$_DFFE_PP_} D {\ECO_D_text_in_r[77]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[78]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[78]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[78]$_DFFE_PP_} A {\text_in_r[78]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[78]$_DFFE_PP_} B _00604_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[78]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[78]$_DFFE_PP_} Z {\ECO_D_text_in_r[78]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[78]$_DFFE_PP_} D _00604_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[78]$_DFFE_PP_} D {\ECO_D_text_in_r[78]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[79]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[79]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[79]$_DFFE_PP_} A {\text_in_r[79]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[79]$_DFFE_PP_} B _00605_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[79]$_DFFE_PP_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[79]$_DFFE_PP_} Z {\ECO_D_text_in_r[79]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[79]$_DFFE_PP_} D _00605_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[79]$_DFFE_PP_} D {\ECO_D_text_in_r[79]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][10]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][10]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][10]$_DFF_P_} A {\u0.w[1][10]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][10]$_DFF_P_} B _00322_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][10]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][10]$_DFF_P_} Z {\ECO_D_u0.w[1][10]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][10]$_DFF_P_} D _00322_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][10]$_DFF_P_} D {\ECO_D_u0.w[1][10]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][11]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][11]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][11]$_DFF_P_} A {\u0.w[1][11]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][11]$_DFF_P_} B _00323_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][11]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][11]$_DFF_P_} Z {\ECO_D_u0.w[1][11]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][11]$_DFF_P_} D _00323_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][11]$_DFF_P_} D {\ECO_D_u0.w[1][11]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][12]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][12]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][12]$_DFF_P_} A {\u0.w[1][12]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][12]$_DFF_P_} B _00324_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][12]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][12]$_DFF_P_} Z {\ECO_D_u0.w[1][12]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][12]$_DFF_P_} D _00324_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][12]$_DFF_P_} D {\ECO_D_u0.w[1][12]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][13]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][13]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][13]$_DFF_P_} A {\u0.w[1][13]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][13]$_DFF_P_} B _00325_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][13]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][13]$_DFF_P_} Z {\ECO_D_u0.w[1][13]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][13]$_DFF_P_} D _00325_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][13]$_DFF_P_} D {\ECO_D_u0.w[1][13]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][14]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][14]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][14]$_DFF_P_} A {\u0.w[1][14]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][14]$_DFF_P_} B _00326_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][14]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][14]$_DFF_P_} Z {\ECO_D_u0.w[1][14]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][14]$_DFF_P_} D _00326_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][14]$_DFF_P_} D {\ECO_D_u0.w[1][14]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][15]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][15]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][15]$_DFF_P_} A {\u0.w[1][15]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][15]$_DFF_P_} B _00327_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][15]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][15]$_DFF_P_} Z {\ECO_D_u0.w[1][15]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][15]$_DFF_P_} D _00327_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][15]$_DFF_P_} D {\ECO_D_u0.w[1][15]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][8]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][8]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][8]$_DFF_P_} A {\u0.w[1][8]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][8]$_DFF_P_} B _00351_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][8]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][8]$_DFF_P_} Z {\ECO_D_u0.w[1][8]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][8]$_DFF_P_} D _00351_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][8]$_DFF_P_} D {\ECO_D_u0.w[1][8]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][9]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][9]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][9]$_DFF_P_} A {\u0.w[1][9]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][9]$_DFF_P_} B _00352_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][9]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][9]$_DFF_P_} Z {\ECO_D_u0.w[1][9]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][9]$_DFF_P_} D _00352_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][9]$_DFF_P_} D {\ECO_D_u0.w[1][9]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][24]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][24]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][24]$_DFF_P_} A {\u0.tmp_w[24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][24]$_DFF_P_} B _00401_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][24]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][24]$_DFF_P_} Z {\ECO_D_u0.w[3][24]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][24]$_DFF_P_} D _00401_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][24]$_DFF_P_} D {\ECO_D_u0.w[3][24]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][25]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][25]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][25]$_DFF_P_} A {\u0.tmp_w[25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][25]$_DFF_P_} B _00402_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][25]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][25]$_DFF_P_} Z {\ECO_D_u0.w[3][25]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][25]$_DFF_P_} D _00402_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][25]$_DFF_P_} D {\ECO_D_u0.w[3][25]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][26]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][26]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][26]$_DFF_P_} A {\u0.tmp_w[26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][26]$_DFF_P_} B _00403_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][26]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][26]$_DFF_P_} Z {\ECO_D_u0.w[3][26]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][26]$_DFF_P_} D _00403_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][26]$_DFF_P_} D {\ECO_D_u0.w[3][26]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][27]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][27]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][27]$_DFF_P_} A {\u0.tmp_w[27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][27]$_DFF_P_} B _00404_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][27]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][27]$_DFF_P_} Z {\ECO_D_u0.w[3][27]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][27]$_DFF_P_} D _00404_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][27]$_DFF_P_} D {\ECO_D_u0.w[3][27]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][28]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][28]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][28]$_DFF_P_} A {\u0.tmp_w[28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][28]$_DFF_P_} B _00405_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][28]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][28]$_DFF_P_} Z {\ECO_D_u0.w[3][28]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][28]$_DFF_P_} D _00405_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][28]$_DFF_P_} D {\ECO_D_u0.w[3][28]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][29]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][29]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][29]$_DFF_P_} A {\u0.tmp_w[29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][29]$_DFF_P_} B _00406_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][29]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][29]$_DFF_P_} Z {\ECO_D_u0.w[3][29]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][29]$_DFF_P_} D _00406_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][29]$_DFF_P_} D {\ECO_D_u0.w[3][29]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][30]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][30]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][30]$_DFF_P_} A {\u0.tmp_w[30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][30]$_DFF_P_} B _00408_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][30]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][30]$_DFF_P_} Z {\ECO_D_u0.w[3][30]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][30]$_DFF_P_} D _00408_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][30]$_DFF_P_} D {\ECO_D_u0.w[3][30]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[3][31]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[3][31]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][31]$_DFF_P_} A {\u0.tmp_w[31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][31]$_DFF_P_} B _00409_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][31]$_DFF_P_} S clk_gate_cond_net_49 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[3][31]$_DFF_P_} Z {\ECO_D_u0.w[3][31]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[3][31]$_DFF_P_} D _00409_ -moduleBased aes_cipher_top
attachTerm {\u0.w[3][31]$_DFF_P_} D {\ECO_D_u0.w[3][31]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_5 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_50 -moduleBased aes_cipher_top }

# ==== [7/9] aes_cipher_top : clk_gate_6 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_55
#   gated clock : gated_clk_56
#   registers   : 16   mux cell: MUX2_X2
detachTerm {\text_in_r[32]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[32]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[33]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[33]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[34]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[34]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[35]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[35]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[36]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[36]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[37]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[37]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[38]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[38]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[39]$_DFFE_PP_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\text_in_r[39]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][0]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][1]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][2]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][3]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][4]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][5]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][6]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[2][7]$_DFF_P_} CK gated_clk_56 -moduleBased aes_cipher_top
attachTerm {\u0.w[2][7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[32]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[32]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[32]$_DFFE_PP_} A {\text_in_r[32]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[32]$_DFFE_PP_} B _00554_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[32]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[32]$_DFFE_PP_} Z {\ECO_D_text_in_r[32]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[32]$_DFFE_PP_} D _00554_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[32]$_DFFE_PP_} D {\ECO_D_text_in_r[32]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[33]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[33]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[33]$_DFFE_PP_} A {\text_in_r[33]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[33]$_DFFE_PP_} B _00555_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[33]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[33]$_DFFE_PP_} Z {\ECO_D_text_in_r[33]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[33]$_DFFE_PP_} D _00555_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[33]$_DFFE_PP_} D {\ECO_D_text_in_r[33]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[34]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[34]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[34]$_DFFE_PP_} A {\text_in_r[34]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[34]$_DFFE_PP_} B _00556_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[34]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[34]$_DFFE_PP_} Z {\ECO_D_text_in_r[34]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[34]$_DFFE_PP_} D _00556_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[34]$_DFFE_PP_} D {\ECO_D_text_in_r[34]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[35]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[35]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[35]$_DFFE_PP_} A {\text_in_r[35]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[35]$_DFFE_PP_} B _00557_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[35]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[35]$_DFFE_PP_} Z {\ECO_D_text_in_r[35]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[35]$_DFFE_PP_} D _00557_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[35]$_DFFE_PP_} D {\ECO_D_text_in_r[35]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[36]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[36]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[36]$_DFFE_PP_} A {\text_in_r[36]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[36]$_DFFE_PP_} B _00558_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[36]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[36]$_DFFE_PP_} Z {\ECO_D_text_in_r[36]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[36]$_DFFE_PP_} D _00558_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[36]$_DFFE_PP_} D {\ECO_D_text_in_r[36]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[37]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[37]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[37]$_DFFE_PP_} A {\text_in_r[37]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[37]$_DFFE_PP_} B _00559_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[37]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[37]$_DFFE_PP_} Z {\ECO_D_text_in_r[37]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[37]$_DFFE_PP_} D _00559_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[37]$_DFFE_PP_} D {\ECO_D_text_in_r[37]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[38]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[38]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[38]$_DFFE_PP_} A {\text_in_r[38]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[38]$_DFFE_PP_} B _00560_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[38]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[38]$_DFFE_PP_} Z {\ECO_D_text_in_r[38]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[38]$_DFFE_PP_} D _00560_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[38]$_DFFE_PP_} D {\ECO_D_text_in_r[38]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[39]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[39]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[39]$_DFFE_PP_} A {\text_in_r[39]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[39]$_DFFE_PP_} B _00561_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[39]$_DFFE_PP_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[39]$_DFFE_PP_} Z {\ECO_D_text_in_r[39]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[39]$_DFFE_PP_} D _00561_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[39]$_DFFE_PP_} D {\ECO_D_text_in_r[39]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][0]$_DFF_P_} A {\u0.w[2][0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][0]$_DFF_P_} B _00353_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][0]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][0]$_DFF_P_} Z {\ECO_D_u0.w[2][0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][0]$_DFF_P_} D _00353_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][0]$_DFF_P_} D {\ECO_D_u0.w[2][0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][1]$_DFF_P_} A {\u0.w[2][1]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][1]$_DFF_P_} B _00364_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][1]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][1]$_DFF_P_} Z {\ECO_D_u0.w[2][1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][1]$_DFF_P_} D _00364_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][1]$_DFF_P_} D {\ECO_D_u0.w[2][1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][2]$_DFF_P_} A {\u0.w[2][2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][2]$_DFF_P_} B _00375_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][2]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][2]$_DFF_P_} Z {\ECO_D_u0.w[2][2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][2]$_DFF_P_} D _00375_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][2]$_DFF_P_} D {\ECO_D_u0.w[2][2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][3]$_DFF_P_} A {\u0.w[2][3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][3]$_DFF_P_} B _00378_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][3]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][3]$_DFF_P_} Z {\ECO_D_u0.w[2][3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][3]$_DFF_P_} D _00378_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][3]$_DFF_P_} D {\ECO_D_u0.w[2][3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][4]$_DFF_P_} A {\u0.w[2][4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][4]$_DFF_P_} B _00379_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][4]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][4]$_DFF_P_} Z {\ECO_D_u0.w[2][4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][4]$_DFF_P_} D _00379_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][4]$_DFF_P_} D {\ECO_D_u0.w[2][4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][5]$_DFF_P_} A {\u0.w[2][5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][5]$_DFF_P_} B _00380_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][5]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][5]$_DFF_P_} Z {\ECO_D_u0.w[2][5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][5]$_DFF_P_} D _00380_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][5]$_DFF_P_} D {\ECO_D_u0.w[2][5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][6]$_DFF_P_} A {\u0.w[2][6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][6]$_DFF_P_} B _00381_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][6]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][6]$_DFF_P_} Z {\ECO_D_u0.w[2][6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][6]$_DFF_P_} D _00381_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][6]$_DFF_P_} D {\ECO_D_u0.w[2][6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[2][7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[2][7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][7]$_DFF_P_} A {\u0.w[2][7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][7]$_DFF_P_} B _00382_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][7]$_DFF_P_} S clk_gate_cond_net_55 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[2][7]$_DFF_P_} Z {\ECO_D_u0.w[2][7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[2][7]$_DFF_P_} D _00382_ -moduleBased aes_cipher_top
attachTerm {\u0.w[2][7]$_DFF_P_} D {\ECO_D_u0.w[2][7]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_6 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_56 -moduleBased aes_cipher_top }

# ==== [8/9] aes_cipher_top : clk_gate_7 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_65
#   gated clock : gated_clk_66
#   registers   : 15   mux cell: MUX2_X2
detachTerm {\text_in_r[64]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[64]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[65]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[65]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[66]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[66]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[67]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[67]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[68]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[68]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[69]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[69]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[70]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[70]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\text_in_r[71]$_DFFE_PP_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\text_in_r[71]$_DFFE_PP_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][0]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][2]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][3]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][4]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][5]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][6]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.w[1][7]$_DFF_P_} CK gated_clk_66 -moduleBased aes_cipher_top
attachTerm {\u0.w[1][7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[64]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[64]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[64]$_DFFE_PP_} A {\text_in_r[64]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[64]$_DFFE_PP_} B _00589_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[64]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[64]$_DFFE_PP_} Z {\ECO_D_text_in_r[64]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[64]$_DFFE_PP_} D _00589_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[64]$_DFFE_PP_} D {\ECO_D_text_in_r[64]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[65]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[65]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[65]$_DFFE_PP_} A {\text_in_r[65]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[65]$_DFFE_PP_} B _00590_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[65]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[65]$_DFFE_PP_} Z {\ECO_D_text_in_r[65]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[65]$_DFFE_PP_} D _00590_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[65]$_DFFE_PP_} D {\ECO_D_text_in_r[65]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[66]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[66]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[66]$_DFFE_PP_} A {\text_in_r[66]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[66]$_DFFE_PP_} B _00591_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[66]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[66]$_DFFE_PP_} Z {\ECO_D_text_in_r[66]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[66]$_DFFE_PP_} D _00591_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[66]$_DFFE_PP_} D {\ECO_D_text_in_r[66]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[67]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[67]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[67]$_DFFE_PP_} A {\text_in_r[67]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[67]$_DFFE_PP_} B _00592_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[67]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[67]$_DFFE_PP_} Z {\ECO_D_text_in_r[67]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[67]$_DFFE_PP_} D _00592_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[67]$_DFFE_PP_} D {\ECO_D_text_in_r[67]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[68]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[68]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[68]$_DFFE_PP_} A {\text_in_r[68]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[68]$_DFFE_PP_} B _00593_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[68]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[68]$_DFFE_PP_} Z {\ECO_D_text_in_r[68]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[68]$_DFFE_PP_} D _00593_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[68]$_DFFE_PP_} D {\ECO_D_text_in_r[68]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[69]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[69]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[69]$_DFFE_PP_} A {\text_in_r[69]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[69]$_DFFE_PP_} B _00594_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[69]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[69]$_DFFE_PP_} Z {\ECO_D_text_in_r[69]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[69]$_DFFE_PP_} D _00594_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[69]$_DFFE_PP_} D {\ECO_D_text_in_r[69]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[70]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[70]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[70]$_DFFE_PP_} A {\text_in_r[70]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[70]$_DFFE_PP_} B _00596_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[70]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[70]$_DFFE_PP_} Z {\ECO_D_text_in_r[70]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[70]$_DFFE_PP_} D _00596_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[70]$_DFFE_PP_} D {\ECO_D_text_in_r[70]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_text_in_r[71]$_DFFE_PP_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_text_in_r[71]$_DFFE_PP_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[71]$_DFFE_PP_} A {\text_in_r[71]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[71]$_DFFE_PP_} B _00597_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[71]$_DFFE_PP_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_text_in_r[71]$_DFFE_PP_} Z {\ECO_D_text_in_r[71]$_DFFE_PP_} -moduleBased aes_cipher_top
detachTerm {\text_in_r[71]$_DFFE_PP_} D _00597_ -moduleBased aes_cipher_top
attachTerm {\text_in_r[71]$_DFFE_PP_} D {\ECO_D_text_in_r[71]$_DFFE_PP_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][0]$_DFF_P_} A {\u0.w[1][0]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][0]$_DFF_P_} B _00321_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][0]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][0]$_DFF_P_} Z {\ECO_D_u0.w[1][0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][0]$_DFF_P_} D _00321_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][0]$_DFF_P_} D {\ECO_D_u0.w[1][0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][2]$_DFF_P_} A {\u0.w[1][2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][2]$_DFF_P_} B _00343_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][2]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][2]$_DFF_P_} Z {\ECO_D_u0.w[1][2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][2]$_DFF_P_} D _00343_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][2]$_DFF_P_} D {\ECO_D_u0.w[1][2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][3]$_DFF_P_} A {\u0.w[1][3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][3]$_DFF_P_} B _00346_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][3]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][3]$_DFF_P_} Z {\ECO_D_u0.w[1][3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][3]$_DFF_P_} D _00346_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][3]$_DFF_P_} D {\ECO_D_u0.w[1][3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][4]$_DFF_P_} A {\u0.w[1][4]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][4]$_DFF_P_} B _00347_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][4]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][4]$_DFF_P_} Z {\ECO_D_u0.w[1][4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][4]$_DFF_P_} D _00347_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][4]$_DFF_P_} D {\ECO_D_u0.w[1][4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][5]$_DFF_P_} A {\u0.w[1][5]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][5]$_DFF_P_} B _00348_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][5]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][5]$_DFF_P_} Z {\ECO_D_u0.w[1][5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][5]$_DFF_P_} D _00348_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][5]$_DFF_P_} D {\ECO_D_u0.w[1][5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][6]$_DFF_P_} A {\u0.w[1][6]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][6]$_DFF_P_} B _00349_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][6]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][6]$_DFF_P_} Z {\ECO_D_u0.w[1][6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][6]$_DFF_P_} D _00349_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][6]$_DFF_P_} D {\ECO_D_u0.w[1][6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.w[1][7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.w[1][7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][7]$_DFF_P_} A {\u0.w[1][7]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][7]$_DFF_P_} B _00350_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][7]$_DFF_P_} S clk_gate_cond_net_65 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.w[1][7]$_DFF_P_} Z {\ECO_D_u0.w[1][7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.w[1][7]$_DFF_P_} D _00350_ -moduleBased aes_cipher_top
attachTerm {\u0.w[1][7]$_DFF_P_} D {\ECO_D_u0.w[1][7]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_7 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_66 -moduleBased aes_cipher_top }

# ==== [9/9] aes_cipher_top : clk_gate_8 ====================================
#   ICG cell    : CLKGATETST_X1 (CLKGATETST_X1)
#   clock       : clk
#   enable      : clk_gate_cond_net_72
#   gated clock : gated_clk_73
#   registers   : 18   mux cell: MUX2_X2
detachTerm {\u0.r0.out[24]$_SDFF_PP1_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[24]$_SDFF_PP1_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[25]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[25]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[26]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[26]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[27]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[27]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[28]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[28]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[29]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[29]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[30]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[30]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[31]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[31]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.rcnt[2]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.rcnt[2]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.r0.rcnt[3]$_SDFF_PP0_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.r0.rcnt[3]$_SDFF_PP0_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[0]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[0]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[1]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[1]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[2]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[2]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[3]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[3]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[4]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[4]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[5]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[5]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[6]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[6]$_DFF_P_} CK clk -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[7]$_DFF_P_} CK gated_clk_73 -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[7]$_DFF_P_} CK clk -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[24]$_SDFF_PP1_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[24]$_SDFF_PP1_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[24]$_SDFF_PP1_} A {\u0.r0.out[24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[24]$_SDFF_PP1_} B _00629_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[24]$_SDFF_PP1_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[24]$_SDFF_PP1_} Z {\ECO_D_u0.r0.out[24]$_SDFF_PP1_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[24]$_SDFF_PP1_} D _00629_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[24]$_SDFF_PP1_} D {\ECO_D_u0.r0.out[24]$_SDFF_PP1_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[25]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[25]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[25]$_SDFF_PP0_} A {\u0.r0.out[25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[25]$_SDFF_PP0_} B _00630_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[25]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[25]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[25]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[25]$_SDFF_PP0_} D _00630_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[25]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[25]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[26]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[26]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[26]$_SDFF_PP0_} A {\u0.r0.out[26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[26]$_SDFF_PP0_} B _00631_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[26]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[26]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[26]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[26]$_SDFF_PP0_} D _00631_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[26]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[26]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[27]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[27]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[27]$_SDFF_PP0_} A {\u0.r0.out[27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[27]$_SDFF_PP0_} B _00632_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[27]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[27]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[27]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[27]$_SDFF_PP0_} D _00632_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[27]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[27]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[28]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[28]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[28]$_SDFF_PP0_} A {\u0.r0.out[28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[28]$_SDFF_PP0_} B _00633_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[28]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[28]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[28]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[28]$_SDFF_PP0_} D _00633_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[28]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[28]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[29]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[29]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[29]$_SDFF_PP0_} A {\u0.r0.out[29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[29]$_SDFF_PP0_} B _00634_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[29]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[29]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[29]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[29]$_SDFF_PP0_} D _00634_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[29]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[29]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[30]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[30]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[30]$_SDFF_PP0_} A {\u0.r0.out[30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[30]$_SDFF_PP0_} B _00635_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[30]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[30]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[30]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[30]$_SDFF_PP0_} D _00635_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[30]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[30]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.out[31]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.out[31]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[31]$_SDFF_PP0_} A {\u0.r0.out[31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[31]$_SDFF_PP0_} B _00636_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[31]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.out[31]$_SDFF_PP0_} Z {\ECO_D_u0.r0.out[31]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.out[31]$_SDFF_PP0_} D _00636_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.out[31]$_SDFF_PP0_} D {\ECO_D_u0.r0.out[31]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.rcnt[2]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.rcnt[2]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[2]$_SDFF_PP0_} A {\u0.r0.rcnt[2]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[2]$_SDFF_PP0_} B _00639_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[2]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[2]$_SDFF_PP0_} Z {\ECO_D_u0.r0.rcnt[2]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.rcnt[2]$_SDFF_PP0_} D _00639_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.rcnt[2]$_SDFF_PP0_} D {\ECO_D_u0.r0.rcnt[2]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.r0.rcnt[3]$_SDFF_PP0_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.r0.rcnt[3]$_SDFF_PP0_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[3]$_SDFF_PP0_} A {\u0.r0.rcnt[3]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[3]$_SDFF_PP0_} B _00640_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[3]$_SDFF_PP0_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.r0.rcnt[3]$_SDFF_PP0_} Z {\ECO_D_u0.r0.rcnt[3]$_SDFF_PP0_} -moduleBased aes_cipher_top
detachTerm {\u0.r0.rcnt[3]$_SDFF_PP0_} D _00640_ -moduleBased aes_cipher_top
attachTerm {\u0.r0.rcnt[3]$_SDFF_PP0_} D {\ECO_D_u0.r0.rcnt[3]$_SDFF_PP0_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[0]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[0]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[0]$_DFF_P_} A {\u0.subword[24]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[0]$_DFF_P_} B _00000_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[0]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[0]$_DFF_P_} Z {\ECO_D_u0.u0.d[0]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[0]$_DFF_P_} D _00000_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[0]$_DFF_P_} D {\ECO_D_u0.u0.d[0]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[1]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[1]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[1]$_DFF_P_} A {\u0.subword[25]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[1]$_DFF_P_} B _00001_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[1]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[1]$_DFF_P_} Z {\ECO_D_u0.u0.d[1]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[1]$_DFF_P_} D _00001_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[1]$_DFF_P_} D {\ECO_D_u0.u0.d[1]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[2]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[2]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[2]$_DFF_P_} A {\u0.subword[26]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[2]$_DFF_P_} B _00002_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[2]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[2]$_DFF_P_} Z {\ECO_D_u0.u0.d[2]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[2]$_DFF_P_} D _00002_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[2]$_DFF_P_} D {\ECO_D_u0.u0.d[2]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[3]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[3]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[3]$_DFF_P_} A {\u0.subword[27]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[3]$_DFF_P_} B _00003_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[3]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[3]$_DFF_P_} Z {\ECO_D_u0.u0.d[3]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[3]$_DFF_P_} D _00003_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[3]$_DFF_P_} D {\ECO_D_u0.u0.d[3]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[4]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[4]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[4]$_DFF_P_} A {\u0.subword[28]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[4]$_DFF_P_} B _00004_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[4]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[4]$_DFF_P_} Z {\ECO_D_u0.u0.d[4]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[4]$_DFF_P_} D _00004_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[4]$_DFF_P_} D {\ECO_D_u0.u0.d[4]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[5]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[5]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[5]$_DFF_P_} A {\u0.subword[29]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[5]$_DFF_P_} B _00005_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[5]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[5]$_DFF_P_} Z {\ECO_D_u0.u0.d[5]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[5]$_DFF_P_} D _00005_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[5]$_DFF_P_} D {\ECO_D_u0.u0.d[5]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[6]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[6]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[6]$_DFF_P_} A {\u0.subword[30]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[6]$_DFF_P_} B _00006_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[6]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[6]$_DFF_P_} Z {\ECO_D_u0.u0.d[6]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[6]$_DFF_P_} D _00006_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[6]$_DFF_P_} D {\ECO_D_u0.u0.d[6]$_DFF_P_} -moduleBased aes_cipher_top
addNet {\ECO_D_u0.u0.d[7]$_DFF_P_} -moduleBased aes_cipher_top
addInst -cell MUX2_X2 -inst {\ECO_MUX_u0.u0.d[7]$_DFF_P_} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[7]$_DFF_P_} A {\u0.subword[31]} -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[7]$_DFF_P_} B _00007_ -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[7]$_DFF_P_} S clk_gate_cond_net_72 -moduleBased aes_cipher_top
attachTerm {\ECO_MUX_u0.u0.d[7]$_DFF_P_} Z {\ECO_D_u0.u0.d[7]$_DFF_P_} -moduleBased aes_cipher_top
detachTerm {\u0.u0.d[7]$_DFF_P_} D _00007_ -moduleBased aes_cipher_top
attachTerm {\u0.u0.d[7]$_DFF_P_} D {\ECO_D_u0.u0.d[7]$_DFF_P_} -moduleBased aes_cipher_top
deleteInst clk_gate_8 -moduleBased aes_cipher_top
# the gated clock net is unconnected now; ignore the error if Innovus already removed it
catch { deleteNet gated_clk_73 -moduleBased aes_cipher_top }

