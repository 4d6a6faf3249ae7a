# Made by ../../regenerate from src/regnames_var.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - regnames_var.c
	.file	"regnames_var.c"
	.machine ppc
	.section	".text"
	.globl bctr
	.globl mtctr
	.globl cmpw
	.globl stw
	.globl lwz
	.globl sc
	.globl mr
	.globl add
	.globl nop
	.globl lis
	.globl li
	.globl blr
	.globl bl
	.globl b
	.globl popsection
	.globl pushsection
	.globl local
	.globl internal
	.globl protected
	.globl hidden
	.globl irpc
	.globl irp
	.globl endr
	.globl rept
	.globl val
	.globl title
	.globl tag
	.globl string
	.globl stabs
	.globl stabn
	.globl stabd
	.globl skip
	.globl single
	.globl scl
	.globl sbttl
	.globl p2alignl
	.globl p2alignw
	.globl p2align
	.globl psize
	.globl nolist
	.globl ln
	.globl list
	.globl lflags
	.globl lcomm
	.globl ident
	.globl hword
	.globl endef
	.globl eject
	.globl dim
	.globl desc
	.globl def
	.globl comm
	.globl balignl
	.globl balignw
	.globl balign
	.globl abort
	.globl addrsig_sym
	.globl addrsig
	.globl gnu_attribute
	.globl machine
	.globl zero
	.globl word
	.globl type
	.globl size
	.globl line
	.globl function
	.globl file
	.globl option
	.globl error
	.globl endian
	.globl end
	.globl include
	.globl force_active
	.globl weak
	.globl public
	.globl import
	.globl export
	.globl globl
	.globl global
	.globl offset
	.globl org
	.globl align
	.globl asciz
	.globl ascii
	.globl fill
	.globl space
	.globl byte
	.globl textequ
	.globl set
	.globl equ
	.globl previous
	.globl debug
	.globl sbss2
	.globl sbss
	.globl sdata2
	.globl sdata
	.globl bss
	.globl rodata
	.globl data
	.globl text
	.globl section
	.globl endm
	.globl macro
	.globl dcr224
	.globl DMASR
	.globl dmasr
	.globl dcr220
	.globl DMACC3
	.globl dmacc3
	.globl dcr219
	.globl DMASA3
	.globl dmasa3
	.globl dcr218
	.globl DMADA3
	.globl dmada3
	.globl dcr217
	.globl DMACT3
	.globl dmact3
	.globl dcr216
	.globl DMACR3
	.globl dmacr3
	.globl dcr212
	.globl DMACC2
	.globl dmacc2
	.globl dcr211
	.globl DMASA2
	.globl dmasa2
	.globl dcr210
	.globl DMADA2
	.globl dmada2
	.globl dcr209
	.globl DMACT2
	.globl dmact2
	.globl dcr208
	.globl DMACR2
	.globl dmacr2
	.globl dcr204
	.globl DMACC1
	.globl dmacc1
	.globl dcr203
	.globl DMASA1
	.globl dmasa1
	.globl dcr202
	.globl DMADA1
	.globl dmada1
	.globl dcr201
	.globl DMACT1
	.globl dmact1
	.globl dcr200
	.globl DMACR1
	.globl dmacr1
	.globl dcr196
	.globl DMACC0
	.globl dmacc0
	.globl dcr195
	.globl DMASA0
	.globl dmasa0
	.globl dcr194
	.globl DMADA0
	.globl dmada0
	.globl dcr193
	.globl DMACT0
	.globl dmact0
	.globl dcr192
	.globl DMACR0
	.globl dmacr0
	.globl dcr161
	.globl PMCR0
	.globl pmcr0
	.globl dcr160
	.globl IOCR
	.globl iocr
	.globl BESR0
	.globl besr0
	.globl dcr145
	.globl BESR
	.globl besr
	.globl dcr144
	.globl BEAR
	.globl bear
	.globl BRCR7
	.globl brcr7
	.globl dcr135
	.globl BR7
	.globl br7
	.globl BRCR6
	.globl brcr6
	.globl dcr134
	.globl BR6
	.globl br6
	.globl BRCR5
	.globl brcr5
	.globl dcr133
	.globl BR5
	.globl br5
	.globl BRCR4
	.globl brcr4
	.globl dcr132
	.globl BR4
	.globl br4
	.globl BRCR3
	.globl brcr3
	.globl dcr131
	.globl BR3
	.globl br3
	.globl BRCR2
	.globl brcr2
	.globl dcr130
	.globl BR2
	.globl br2
	.globl BRCR1
	.globl brcr1
	.globl dcr129
	.globl BR1
	.globl br1
	.globl BRCR0
	.globl brcr0
	.globl dcr128
	.globl BR0
	.globl br0
	.globl dcr119
	.globl BRH7
	.globl brh7
	.globl dcr118
	.globl BRH6
	.globl brh6
	.globl dcr117
	.globl BRH5
	.globl brh5
	.globl dcr116
	.globl BRH4
	.globl brh4
	.globl dcr115
	.globl BRH3
	.globl brh3
	.globl dcr114
	.globl BRH2
	.globl brh2
	.globl dcr113
	.globl BRH1
	.globl brh1
	.globl dcr112
	.globl BRH0
	.globl brh0
	.globl dcr66
	.globl EXIER
	.globl exier
	.globl dcr64
	.globl EXISR
	.globl exisr
	.globl PBU2
	.globl pbu2
	.globl HID15
	.globl hid15
	.globl THRM3
	.globl thrm3
	.globl spr1023
	.globl PIR
	.globl pir
	.globl PBL2
	.globl pbl2
	.globl spr1022
	.globl FPECR
	.globl fpecr
	.globl THRM2
	.globl thrm2
	.globl spr1021
	.globl PBU1
	.globl pbu1
	.globl THRM1
	.globl thrm1
	.globl spr1020
	.globl PBL1
	.globl pbl1
	.globl ICTC
	.globl ictc
	.globl spr1019
	.globl ICCR
	.globl iccr
	.globl spr1018
	.globl DCCR
	.globl dccr
	.globl spr1017
	.globl L2CR
	.globl l2cr
	.globl spr1015
	.globl DAC2
	.globl dac2
	.globl DAC
	.globl dac
	.globl spr1014
	.globl DAC1
	.globl dac1
	.globl HID5
	.globl hid5
	.globl IAC2
	.globl iac2
	.globl spr1013
	.globl DABR
	.globl dabr
	.globl IAC
	.globl iac
	.globl spr1012
	.globl IAC1
	.globl iac1
	.globl spr920
	.globl spr1011
	.globl DBCR
	.globl dbcr
	.globl IABR
	.globl iabr
	.globl spr1010
	.globl HID2
	.globl hid2
	.globl spr1009
	.globl HID1
	.globl hid1
	.globl DBSR
	.globl dbsr
	.globl spr1008
	.globl HID0
	.globl hid0
	.globl SER
	.globl ser
	.globl spr991
	.globl SRR3
	.globl srr3
	.globl SEBR
	.globl sebr
	.globl spr990
	.globl SRR2
	.globl srr2
	.globl spr989
	.globl TBLO
	.globl tblo
	.globl spr988
	.globl TBHI
	.globl tbhi
	.globl ESASRR
	.globl esasrr
	.globl spr987
	.globl PIT
	.globl pit
	.globl IBR
	.globl ibr
	.globl spr986
	.globl TCR
	.globl tcr
	.globl spr984
	.globl TSR
	.globl tsr
	.globl spr983
	.globl CDBCR
	.globl cdbcr
	.globl EVPR
	.globl evpr
	.globl spr982
	.globl RPA
	.globl rpa
	.globl DEAR
	.globl dear
	.globl spr981
	.globl ICMP
	.globl icmp
	.globl ESR
	.globl esr
	.globl spr980
	.globl IMISS
	.globl imiss
	.globl ICDBDR
	.globl icdbdr
	.globl spr979
	.globl HASH2
	.globl hash2
	.globl spr978
	.globl HASH1
	.globl hash1
	.globl spr977
	.globl DCMP
	.globl dcmp
	.globl spr976
	.globl DMISS
	.globl dmiss
	.globl spr973
	.globl TBLU
	.globl tblu
	.globl spr972
	.globl TBHU
	.globl tbhu
	.globl spr959
	.globl SDA
	.globl sda
	.globl spr958
	.globl PMC4
	.globl pmc4
	.globl spr957
	.globl PMC3
	.globl pmc3
	.globl spr956
	.globl MMCR1
	.globl mmcr1
	.globl SLER
	.globl sler
	.globl spr955
	.globl SIA
	.globl sia
	.globl DCWR
	.globl dcwr
	.globl spr954
	.globl PMC2
	.globl pmc2
	.globl SGR
	.globl sgr
	.globl spr953
	.globl PMC1
	.globl pmc1
	.globl spr952
	.globl MMCR0
	.globl mmcr0
	.globl spr945
	.globl PID
	.globl pid
	.globl spr944
	.globl ZPR
	.globl zpr
	.globl spr942
	.globl UPMC4
	.globl upmc4
	.globl spr941
	.globl UPMC3
	.globl upmc3
	.globl spr940
	.globl UMMCR1
	.globl ummcr1
	.globl spr939
	.globl USIA
	.globl usia
	.globl spr938
	.globl UPMC2
	.globl upmc2
	.globl spr937
	.globl UPMC1
	.globl upmc1
	.globl spr936
	.globl UMMCR0
	.globl ummcr0
	.globl spr827
	.globl L2U_RA3
	.globl l2u_ra3
	.globl L2U_RA2
	.globl l2u_ra2
	.globl MD_RAM1
	.globl md_ram1
	.globl spr826
	.globl MD_DBRAM1
	.globl md_dbram1
	.globl MD_RAM0
	.globl md_ram0
	.globl MD_DBRAM0
	.globl md_dbram0
	.globl spr825
	.globl L2U_RA1
	.globl l2u_ra1
	.globl L2U_RA0
	.globl l2u_ra0
	.globl MD_CAM
	.globl md_cam
	.globl spr824
	.globl MD_DBCAM
	.globl md_dbcam
	.globl spr819
	.globl MI_RA3
	.globl mi_ra3
	.globl MI_RA2
	.globl mi_ra2
	.globl MI_RAM1
	.globl mi_ram1
	.globl spr818
	.globl MI_DBRAM1
	.globl mi_dbram1
	.globl MI_RAM0
	.globl mi_ram0
	.globl MI_DBRAM0
	.globl mi_dbram0
	.globl spr817
	.globl MI_RA1
	.globl mi_ra1
	.globl MI_RA0
	.globl mi_ra0
	.globl MI_CAM
	.globl mi_cam
	.globl spr816
	.globl MI_DBCAM
	.globl mi_dbcam
	.globl M_SAVE
	.globl m_save
	.globl spr799
	.globl M_TW
	.globl m_tw
	.globl spr798
	.globl MD_RPN
	.globl md_rpn
	.globl MD_L1DL2P
	.globl md_l1dl2p
	.globl spr797
	.globl MD_TWC
	.globl md_twc
	.globl MD_L1P
	.globl md_l1p
	.globl spr796
	.globl M_TWB
	.globl m_twb
	.globl MD_EPN
	.globl md_epn
	.globl spr795
	.globl L2U_RBA3
	.globl l2u_rba3
	.globl L2U_RBA2
	.globl l2u_rba2
	.globl spr794
	.globl MD_AP
	.globl md_ap
	.globl M_CASID
	.globl m_casid
	.globl spr793
	.globl L2U_RBA1
	.globl l2u_rba1
	.globl L2U_RBA0
	.globl l2u_rba0
	.globl spr792
	.globl MD_CTR
	.globl md_ctr
	.globl spr790
	.globl MI_RPN
	.globl mi_rpn
	.globl MI_L1DL2P
	.globl mi_l1dl2p
	.globl spr789
	.globl MI_TWC
	.globl mi_twc
	.globl MI_RBA3
	.globl mi_rba3
	.globl spr787
	.globl MI_EPN
	.globl mi_epn
	.globl MI_AP
	.globl mi_ap
	.globl spr786
	.globl MI_RBA2
	.globl mi_rba2
	.globl spr785
	.globl MI_RBA1
	.globl mi_rba1
	.globl MI_RBA0
	.globl mi_rba0
	.globl spr784
	.globl MI_CTR
	.globl mi_ctr
	.globl spr638
	.globl IMMR
	.globl immr
	.globl spr631
	.globl DPIR
	.globl dpir
	.globl spr630
	.globl DPDR
	.globl dpdr
	.globl spr570
	.globl DC_DAT
	.globl dc_dat
	.globl spr569
	.globl DC_ADR
	.globl dc_adr
	.globl L2U_MCR
	.globl l2u_mcr
	.globl spr568
	.globl DC_CST
	.globl dc_cst
	.globl ICDAT
	.globl icdat
	.globl spr562
	.globl IC_DAT
	.globl ic_dat
	.globl ICADR
	.globl icadr
	.globl spr561
	.globl IC_ADR
	.globl ic_adr
	.globl BBCMCR
	.globl bbcmcr
	.globl ICCST
	.globl iccst
	.globl spr560
	.globl IC_CST
	.globl ic_cst
	.globl spr543
	.globl DBAT3L
	.globl dbat3l
	.globl spr542
	.globl DBAT3U
	.globl dbat3u
	.globl spr541
	.globl DBAT2L
	.globl dbat2l
	.globl spr540
	.globl DBAT2U
	.globl dbat2u
	.globl spr539
	.globl DBAT1L
	.globl dbat1l
	.globl spr538
	.globl DBAT1U
	.globl dbat1u
	.globl spr537
	.globl DBAT0L
	.globl dbat0l
	.globl L2U_GRA
	.globl l2u_gra
	.globl spr536
	.globl DBAT0U
	.globl dbat0u
	.globl spr535
	.globl IBAT3L
	.globl ibat3l
	.globl spr534
	.globl IBAT3U
	.globl ibat3u
	.globl spr533
	.globl IBAT2L
	.globl ibat2l
	.globl spr532
	.globl IBAT2U
	.globl ibat2u
	.globl spr531
	.globl IBAT1L
	.globl ibat1l
	.globl spr530
	.globl IBAT1U
	.globl ibat1u
	.globl spr529
	.globl IBAT0L
	.globl ibat0l
	.globl MI_GRA
	.globl mi_gra
	.globl spr528
	.globl IBAT0U
	.globl ibat0u
	.globl spr287
	.globl PVR
	.globl pvr
	.globl spr285
	.globl TBU_WRITE
	.globl tbu_write
	.globl spr284
	.globl TBL_WRITE
	.globl tbl_write
	.globl spr282
	.globl EAR
	.globl ear
	.globl spr275
	.globl SPRG3
	.globl sprg3
	.globl spr274
	.globl SPRG2
	.globl sprg2
	.globl spr273
	.globl SPRG1
	.globl sprg1
	.globl spr272
	.globl SPRG0
	.globl sprg0
	.globl spr269
	.globl TBU
	.globl tbu
	.globl spr268
	.globl TBL
	.globl tbl
	.globl spr256
	.globl VRSAVE
	.globl vrsave
	.globl spr159
	.globl BAR
	.globl bar
	.globl spr158
	.globl ICTRL
	.globl ictrl
	.globl spr157
	.globl LCTRL2
	.globl lctrl2
	.globl spr156
	.globl LCTRL1
	.globl lctrl1
	.globl spr155
	.globl CMPH
	.globl cmph
	.globl spr154
	.globl CMPG
	.globl cmpg
	.globl spr153
	.globl CMPF
	.globl cmpf
	.globl spr152
	.globl CMPE
	.globl cmpe
	.globl spr151
	.globl COUNTB
	.globl countb
	.globl spr150
	.globl COUNTA
	.globl counta
	.globl spr149
	.globl DER
	.globl der
	.globl ECR
	.globl ecr
	.globl spr148
	.globl ICR
	.globl icr
	.globl spr147
	.globl CMPD
	.globl cmpd
	.globl spr146
	.globl CMPC
	.globl cmpc
	.globl spr145
	.globl CMPB
	.globl cmpb
	.globl spr144
	.globl CMPA
	.globl cmpa
	.globl spr82
	.globl NRI
	.globl nri
	.globl spr81
	.globl EID
	.globl eid
	.globl spr80
	.globl EIE
	.globl eie
	.globl spr27
	.globl SRR1
	.globl srr1
	.globl spr26
	.globl SRR0
	.globl srr0
	.globl spr25
	.globl SDR1
	.globl sdr1
	.globl spr22
	.globl DEC
	.globl dec
	.globl spr19
	.globl DAR
	.globl dar
	.globl spr18
	.globl DSISR
	.globl dsisr
	.globl spr5
	.globl RTCL
	.globl rtcl
	.globl spr4
	.globl RTCU
	.globl rtcu
	.globl spr0
	.globl MQ
	.globl mq
	.globl spr9
	.globl CTR
	.globl ctr
	.globl spr8
	.globl LR
	.globl lr
	.globl spr1
	.globl XER
	.globl xer
	.globl RSP
	.globl rsp
	.globl V31
	.globl v31
	.globl V30
	.globl v30
	.globl V29
	.globl v29
	.globl V28
	.globl v28
	.globl V27
	.globl v27
	.globl V26
	.globl v26
	.globl V25
	.globl v25
	.globl V24
	.globl v24
	.globl V23
	.globl v23
	.globl V22
	.globl v22
	.globl V21
	.globl v21
	.globl V20
	.globl v20
	.globl V19
	.globl v19
	.globl V18
	.globl v18
	.globl V17
	.globl v17
	.globl V16
	.globl v16
	.globl V15
	.globl v15
	.globl V14
	.globl v14
	.globl V13
	.globl v13
	.globl V12
	.globl v12
	.globl V11
	.globl v11
	.globl V10
	.globl v10
	.globl V9
	.globl v9
	.globl V8
	.globl v8
	.globl V7
	.globl v7
	.globl V6
	.globl v6
	.globl V5
	.globl v5
	.globl V4
	.globl v4
	.globl V3
	.globl v3
	.globl V2
	.globl v2
	.globl V1
	.globl v1
	.globl V0
	.globl v0
	.globl F31
	.globl f31
	.globl F30
	.globl f30
	.globl F29
	.globl f29
	.globl F28
	.globl f28
	.globl F27
	.globl f27
	.globl F26
	.globl f26
	.globl F25
	.globl f25
	.globl F24
	.globl f24
	.globl F23
	.globl f23
	.globl F22
	.globl f22
	.globl F21
	.globl f21
	.globl F20
	.globl f20
	.globl F19
	.globl f19
	.globl F18
	.globl f18
	.globl F17
	.globl f17
	.globl F16
	.globl f16
	.globl F15
	.globl f15
	.globl F14
	.globl f14
	.globl F13
	.globl f13
	.globl F12
	.globl f12
	.globl F11
	.globl f11
	.globl F10
	.globl f10
	.globl F9
	.globl f9
	.globl F8
	.globl f8
	.globl F7
	.globl f7
	.globl F6
	.globl f6
	.globl F5
	.globl f5
	.globl F4
	.globl f4
	.globl F3
	.globl f3
	.globl F2
	.globl f2
	.globl F1
	.globl f1
	.globl F0
	.globl f0
	.globl R31
	.globl r31
	.globl R30
	.globl r30
	.globl R29
	.globl r29
	.globl R28
	.globl r28
	.globl R27
	.globl r27
	.globl R26
	.globl r26
	.globl R25
	.globl r25
	.globl R24
	.globl r24
	.globl R23
	.globl r23
	.globl R22
	.globl r22
	.globl R21
	.globl r21
	.globl R20
	.globl r20
	.globl R19
	.globl r19
	.globl R18
	.globl r18
	.globl R17
	.globl r17
	.globl R16
	.globl r16
	.globl R15
	.globl r15
	.globl R14
	.globl r14
	.globl R13
	.globl r13
	.globl R12
	.globl r12
	.globl R11
	.globl r11
	.globl R10
	.globl r10
	.globl R9
	.globl r9
	.globl R8
	.globl r8
	.globl R7
	.globl r7
	.globl R6
	.globl r6
	.globl R5
	.globl r5
	.globl R4
	.globl r4
	.globl R3
	.globl r3
	.globl R2
	.globl r2
	.globl R1
	.globl r1
	.globl R0
	.globl r0
	.section	.sdata,"aw"
	.align 2
	.type	bctr, @object
	.size	bctr, 4
bctr:
	.long	969
	.type	mtctr, @object
	.size	mtctr, 4
mtctr:
	.long	968
	.type	cmpw, @object
	.size	cmpw, 4
cmpw:
	.long	967
	.type	stw, @object
	.size	stw, 4
stw:
	.long	966
	.type	lwz, @object
	.size	lwz, 4
lwz:
	.long	965
	.type	sc, @object
	.size	sc, 4
sc:
	.long	964
	.type	mr, @object
	.size	mr, 4
mr:
	.long	963
	.type	add, @object
	.size	add, 4
add:
	.long	962
	.type	nop, @object
	.size	nop, 4
nop:
	.long	961
	.type	lis, @object
	.size	lis, 4
lis:
	.long	960
	.type	li, @object
	.size	li, 4
li:
	.long	959
	.type	blr, @object
	.size	blr, 4
blr:
	.long	958
	.type	bl, @object
	.size	bl, 4
bl:
	.long	957
	.type	b, @object
	.size	b, 4
b:
	.long	956
	.type	popsection, @object
	.size	popsection, 4
popsection:
	.long	955
	.type	pushsection, @object
	.size	pushsection, 4
pushsection:
	.long	954
	.type	local, @object
	.size	local, 4
local:
	.long	953
	.type	internal, @object
	.size	internal, 4
internal:
	.long	952
	.type	protected, @object
	.size	protected, 4
protected:
	.long	951
	.type	hidden, @object
	.size	hidden, 4
hidden:
	.long	950
	.type	irpc, @object
	.size	irpc, 4
irpc:
	.long	949
	.type	irp, @object
	.size	irp, 4
irp:
	.long	948
	.type	endr, @object
	.size	endr, 4
endr:
	.long	947
	.type	rept, @object
	.size	rept, 4
rept:
	.long	946
	.type	val, @object
	.size	val, 4
val:
	.long	945
	.type	title, @object
	.size	title, 4
title:
	.long	944
	.type	tag, @object
	.size	tag, 4
tag:
	.long	943
	.type	string, @object
	.size	string, 4
string:
	.long	942
	.type	stabs, @object
	.size	stabs, 4
stabs:
	.long	941
	.type	stabn, @object
	.size	stabn, 4
stabn:
	.long	940
	.type	stabd, @object
	.size	stabd, 4
stabd:
	.long	939
	.type	skip, @object
	.size	skip, 4
skip:
	.long	938
	.type	single, @object
	.size	single, 4
single:
	.long	937
	.type	scl, @object
	.size	scl, 4
scl:
	.long	936
	.type	sbttl, @object
	.size	sbttl, 4
sbttl:
	.long	935
	.type	p2alignl, @object
	.size	p2alignl, 4
p2alignl:
	.long	934
	.type	p2alignw, @object
	.size	p2alignw, 4
p2alignw:
	.long	933
	.type	p2align, @object
	.size	p2align, 4
p2align:
	.long	932
	.type	psize, @object
	.size	psize, 4
psize:
	.long	931
	.type	nolist, @object
	.size	nolist, 4
nolist:
	.long	930
	.type	ln, @object
	.size	ln, 4
ln:
	.long	929
	.type	list, @object
	.size	list, 4
list:
	.long	928
	.type	lflags, @object
	.size	lflags, 4
lflags:
	.long	927
	.type	lcomm, @object
	.size	lcomm, 4
lcomm:
	.long	926
	.type	ident, @object
	.size	ident, 4
ident:
	.long	925
	.type	hword, @object
	.size	hword, 4
hword:
	.long	924
	.type	endef, @object
	.size	endef, 4
endef:
	.long	923
	.type	eject, @object
	.size	eject, 4
eject:
	.long	922
	.type	dim, @object
	.size	dim, 4
dim:
	.long	921
	.type	desc, @object
	.size	desc, 4
desc:
	.long	920
	.type	def, @object
	.size	def, 4
def:
	.long	919
	.type	comm, @object
	.size	comm, 4
comm:
	.long	918
	.type	balignl, @object
	.size	balignl, 4
balignl:
	.long	917
	.type	balignw, @object
	.size	balignw, 4
balignw:
	.long	916
	.type	balign, @object
	.size	balign, 4
balign:
	.long	915
	.type	abort, @object
	.size	abort, 4
abort:
	.long	914
	.type	addrsig_sym, @object
	.size	addrsig_sym, 4
addrsig_sym:
	.long	913
	.type	addrsig, @object
	.size	addrsig, 4
addrsig:
	.long	912
	.type	gnu_attribute, @object
	.size	gnu_attribute, 4
gnu_attribute:
	.long	911
	.type	machine, @object
	.size	machine, 4
machine:
	.long	910
	.type	zero, @object
	.size	zero, 4
zero:
	.long	909
	.type	word, @object
	.size	word, 4
word:
	.long	908
	.type	type, @object
	.size	type, 4
type:
	.long	907
	.type	size, @object
	.size	size, 4
size:
	.long	906
	.type	line, @object
	.size	line, 4
line:
	.long	905
	.type	function, @object
	.size	function, 4
function:
	.long	904
	.type	file, @object
	.size	file, 4
file:
	.long	903
	.type	option, @object
	.size	option, 4
option:
	.long	902
	.type	error, @object
	.size	error, 4
error:
	.long	901
	.type	endian, @object
	.size	endian, 4
endian:
	.long	900
	.type	end, @object
	.size	end, 4
end:
	.long	899
	.type	include, @object
	.size	include, 4
include:
	.long	898
	.type	force_active, @object
	.size	force_active, 4
force_active:
	.long	897
	.type	weak, @object
	.size	weak, 4
weak:
	.long	896
	.type	public, @object
	.size	public, 4
public:
	.long	895
	.type	import, @object
	.size	import, 4
import:
	.long	894
	.type	export, @object
	.size	export, 4
export:
	.long	893
	.type	globl, @object
	.size	globl, 4
globl:
	.long	892
	.type	global, @object
	.size	global, 4
global:
	.long	891
	.type	offset, @object
	.size	offset, 4
offset:
	.long	890
	.type	org, @object
	.size	org, 4
org:
	.long	889
	.type	align, @object
	.size	align, 4
align:
	.long	888
	.type	asciz, @object
	.size	asciz, 4
asciz:
	.long	887
	.type	ascii, @object
	.size	ascii, 4
ascii:
	.long	886
	.type	fill, @object
	.size	fill, 4
fill:
	.long	885
	.type	space, @object
	.size	space, 4
space:
	.long	884
	.type	byte, @object
	.size	byte, 4
byte:
	.long	883
	.type	textequ, @object
	.size	textequ, 4
textequ:
	.long	882
	.type	set, @object
	.size	set, 4
set:
	.long	881
	.type	equ, @object
	.size	equ, 4
equ:
	.long	880
	.type	previous, @object
	.size	previous, 4
previous:
	.long	879
	.type	debug, @object
	.size	debug, 4
debug:
	.long	878
	.type	sbss2, @object
	.size	sbss2, 4
sbss2:
	.long	877
	.type	sbss, @object
	.size	sbss, 4
sbss:
	.long	876
	.type	sdata2, @object
	.size	sdata2, 4
sdata2:
	.long	875
	.type	sdata, @object
	.size	sdata, 4
sdata:
	.long	874
	.type	bss, @object
	.size	bss, 4
bss:
	.long	873
	.type	rodata, @object
	.size	rodata, 4
rodata:
	.long	872
	.type	data, @object
	.size	data, 4
data:
	.long	871
	.type	text, @object
	.size	text, 4
text:
	.long	870
	.type	section, @object
	.size	section, 4
section:
	.long	869
	.type	endm, @object
	.size	endm, 4
endm:
	.long	868
	.type	macro, @object
	.size	macro, 4
macro:
	.long	867
	.type	dcr224, @object
	.size	dcr224, 4
dcr224:
	.long	866
	.type	DMASR, @object
	.size	DMASR, 4
DMASR:
	.long	865
	.type	dmasr, @object
	.size	dmasr, 4
dmasr:
	.long	864
	.type	dcr220, @object
	.size	dcr220, 4
dcr220:
	.long	863
	.type	DMACC3, @object
	.size	DMACC3, 4
DMACC3:
	.long	862
	.type	dmacc3, @object
	.size	dmacc3, 4
dmacc3:
	.long	861
	.type	dcr219, @object
	.size	dcr219, 4
dcr219:
	.long	860
	.type	DMASA3, @object
	.size	DMASA3, 4
DMASA3:
	.long	859
	.type	dmasa3, @object
	.size	dmasa3, 4
dmasa3:
	.long	858
	.type	dcr218, @object
	.size	dcr218, 4
dcr218:
	.long	857
	.type	DMADA3, @object
	.size	DMADA3, 4
DMADA3:
	.long	856
	.type	dmada3, @object
	.size	dmada3, 4
dmada3:
	.long	855
	.type	dcr217, @object
	.size	dcr217, 4
dcr217:
	.long	854
	.type	DMACT3, @object
	.size	DMACT3, 4
DMACT3:
	.long	853
	.type	dmact3, @object
	.size	dmact3, 4
dmact3:
	.long	852
	.type	dcr216, @object
	.size	dcr216, 4
dcr216:
	.long	851
	.type	DMACR3, @object
	.size	DMACR3, 4
DMACR3:
	.long	850
	.type	dmacr3, @object
	.size	dmacr3, 4
dmacr3:
	.long	849
	.type	dcr212, @object
	.size	dcr212, 4
dcr212:
	.long	848
	.type	DMACC2, @object
	.size	DMACC2, 4
DMACC2:
	.long	847
	.type	dmacc2, @object
	.size	dmacc2, 4
dmacc2:
	.long	846
	.type	dcr211, @object
	.size	dcr211, 4
dcr211:
	.long	845
	.type	DMASA2, @object
	.size	DMASA2, 4
DMASA2:
	.long	844
	.type	dmasa2, @object
	.size	dmasa2, 4
dmasa2:
	.long	843
	.type	dcr210, @object
	.size	dcr210, 4
dcr210:
	.long	842
	.type	DMADA2, @object
	.size	DMADA2, 4
DMADA2:
	.long	841
	.type	dmada2, @object
	.size	dmada2, 4
dmada2:
	.long	840
	.type	dcr209, @object
	.size	dcr209, 4
dcr209:
	.long	839
	.type	DMACT2, @object
	.size	DMACT2, 4
DMACT2:
	.long	838
	.type	dmact2, @object
	.size	dmact2, 4
dmact2:
	.long	837
	.type	dcr208, @object
	.size	dcr208, 4
dcr208:
	.long	836
	.type	DMACR2, @object
	.size	DMACR2, 4
DMACR2:
	.long	835
	.type	dmacr2, @object
	.size	dmacr2, 4
dmacr2:
	.long	834
	.type	dcr204, @object
	.size	dcr204, 4
dcr204:
	.long	833
	.type	DMACC1, @object
	.size	DMACC1, 4
DMACC1:
	.long	832
	.type	dmacc1, @object
	.size	dmacc1, 4
dmacc1:
	.long	831
	.type	dcr203, @object
	.size	dcr203, 4
dcr203:
	.long	830
	.type	DMASA1, @object
	.size	DMASA1, 4
DMASA1:
	.long	829
	.type	dmasa1, @object
	.size	dmasa1, 4
dmasa1:
	.long	828
	.type	dcr202, @object
	.size	dcr202, 4
dcr202:
	.long	827
	.type	DMADA1, @object
	.size	DMADA1, 4
DMADA1:
	.long	826
	.type	dmada1, @object
	.size	dmada1, 4
dmada1:
	.long	825
	.type	dcr201, @object
	.size	dcr201, 4
dcr201:
	.long	824
	.type	DMACT1, @object
	.size	DMACT1, 4
DMACT1:
	.long	823
	.type	dmact1, @object
	.size	dmact1, 4
dmact1:
	.long	822
	.type	dcr200, @object
	.size	dcr200, 4
dcr200:
	.long	821
	.type	DMACR1, @object
	.size	DMACR1, 4
DMACR1:
	.long	820
	.type	dmacr1, @object
	.size	dmacr1, 4
dmacr1:
	.long	819
	.type	dcr196, @object
	.size	dcr196, 4
dcr196:
	.long	818
	.type	DMACC0, @object
	.size	DMACC0, 4
DMACC0:
	.long	817
	.type	dmacc0, @object
	.size	dmacc0, 4
dmacc0:
	.long	816
	.type	dcr195, @object
	.size	dcr195, 4
dcr195:
	.long	815
	.type	DMASA0, @object
	.size	DMASA0, 4
DMASA0:
	.long	814
	.type	dmasa0, @object
	.size	dmasa0, 4
dmasa0:
	.long	813
	.type	dcr194, @object
	.size	dcr194, 4
dcr194:
	.long	812
	.type	DMADA0, @object
	.size	DMADA0, 4
DMADA0:
	.long	811
	.type	dmada0, @object
	.size	dmada0, 4
dmada0:
	.long	810
	.type	dcr193, @object
	.size	dcr193, 4
dcr193:
	.long	809
	.type	DMACT0, @object
	.size	DMACT0, 4
DMACT0:
	.long	808
	.type	dmact0, @object
	.size	dmact0, 4
dmact0:
	.long	807
	.type	dcr192, @object
	.size	dcr192, 4
dcr192:
	.long	806
	.type	DMACR0, @object
	.size	DMACR0, 4
DMACR0:
	.long	805
	.type	dmacr0, @object
	.size	dmacr0, 4
dmacr0:
	.long	804
	.type	dcr161, @object
	.size	dcr161, 4
dcr161:
	.long	803
	.type	PMCR0, @object
	.size	PMCR0, 4
PMCR0:
	.long	802
	.type	pmcr0, @object
	.size	pmcr0, 4
pmcr0:
	.long	801
	.type	dcr160, @object
	.size	dcr160, 4
dcr160:
	.long	800
	.type	IOCR, @object
	.size	IOCR, 4
IOCR:
	.long	799
	.type	iocr, @object
	.size	iocr, 4
iocr:
	.long	798
	.type	BESR0, @object
	.size	BESR0, 4
BESR0:
	.long	797
	.type	besr0, @object
	.size	besr0, 4
besr0:
	.long	796
	.type	dcr145, @object
	.size	dcr145, 4
dcr145:
	.long	795
	.type	BESR, @object
	.size	BESR, 4
BESR:
	.long	794
	.type	besr, @object
	.size	besr, 4
besr:
	.long	793
	.type	dcr144, @object
	.size	dcr144, 4
dcr144:
	.long	792
	.type	BEAR, @object
	.size	BEAR, 4
BEAR:
	.long	791
	.type	bear, @object
	.size	bear, 4
bear:
	.long	790
	.type	BRCR7, @object
	.size	BRCR7, 4
BRCR7:
	.long	789
	.type	brcr7, @object
	.size	brcr7, 4
brcr7:
	.long	788
	.type	dcr135, @object
	.size	dcr135, 4
dcr135:
	.long	787
	.type	BR7, @object
	.size	BR7, 4
BR7:
	.long	786
	.type	br7, @object
	.size	br7, 4
br7:
	.long	785
	.type	BRCR6, @object
	.size	BRCR6, 4
BRCR6:
	.long	784
	.type	brcr6, @object
	.size	brcr6, 4
brcr6:
	.long	783
	.type	dcr134, @object
	.size	dcr134, 4
dcr134:
	.long	782
	.type	BR6, @object
	.size	BR6, 4
BR6:
	.long	781
	.type	br6, @object
	.size	br6, 4
br6:
	.long	780
	.type	BRCR5, @object
	.size	BRCR5, 4
BRCR5:
	.long	779
	.type	brcr5, @object
	.size	brcr5, 4
brcr5:
	.long	778
	.type	dcr133, @object
	.size	dcr133, 4
dcr133:
	.long	777
	.type	BR5, @object
	.size	BR5, 4
BR5:
	.long	776
	.type	br5, @object
	.size	br5, 4
br5:
	.long	775
	.type	BRCR4, @object
	.size	BRCR4, 4
BRCR4:
	.long	774
	.type	brcr4, @object
	.size	brcr4, 4
brcr4:
	.long	773
	.type	dcr132, @object
	.size	dcr132, 4
dcr132:
	.long	772
	.type	BR4, @object
	.size	BR4, 4
BR4:
	.long	771
	.type	br4, @object
	.size	br4, 4
br4:
	.long	770
	.type	BRCR3, @object
	.size	BRCR3, 4
BRCR3:
	.long	769
	.type	brcr3, @object
	.size	brcr3, 4
brcr3:
	.long	768
	.type	dcr131, @object
	.size	dcr131, 4
dcr131:
	.long	767
	.type	BR3, @object
	.size	BR3, 4
BR3:
	.long	766
	.type	br3, @object
	.size	br3, 4
br3:
	.long	765
	.type	BRCR2, @object
	.size	BRCR2, 4
BRCR2:
	.long	764
	.type	brcr2, @object
	.size	brcr2, 4
brcr2:
	.long	763
	.type	dcr130, @object
	.size	dcr130, 4
dcr130:
	.long	762
	.type	BR2, @object
	.size	BR2, 4
BR2:
	.long	761
	.type	br2, @object
	.size	br2, 4
br2:
	.long	760
	.type	BRCR1, @object
	.size	BRCR1, 4
BRCR1:
	.long	759
	.type	brcr1, @object
	.size	brcr1, 4
brcr1:
	.long	758
	.type	dcr129, @object
	.size	dcr129, 4
dcr129:
	.long	757
	.type	BR1, @object
	.size	BR1, 4
BR1:
	.long	756
	.type	br1, @object
	.size	br1, 4
br1:
	.long	755
	.type	BRCR0, @object
	.size	BRCR0, 4
BRCR0:
	.long	754
	.type	brcr0, @object
	.size	brcr0, 4
brcr0:
	.long	753
	.type	dcr128, @object
	.size	dcr128, 4
dcr128:
	.long	752
	.type	BR0, @object
	.size	BR0, 4
BR0:
	.long	751
	.type	br0, @object
	.size	br0, 4
br0:
	.long	750
	.type	dcr119, @object
	.size	dcr119, 4
dcr119:
	.long	749
	.type	BRH7, @object
	.size	BRH7, 4
BRH7:
	.long	748
	.type	brh7, @object
	.size	brh7, 4
brh7:
	.long	747
	.type	dcr118, @object
	.size	dcr118, 4
dcr118:
	.long	746
	.type	BRH6, @object
	.size	BRH6, 4
BRH6:
	.long	745
	.type	brh6, @object
	.size	brh6, 4
brh6:
	.long	744
	.type	dcr117, @object
	.size	dcr117, 4
dcr117:
	.long	743
	.type	BRH5, @object
	.size	BRH5, 4
BRH5:
	.long	742
	.type	brh5, @object
	.size	brh5, 4
brh5:
	.long	741
	.type	dcr116, @object
	.size	dcr116, 4
dcr116:
	.long	740
	.type	BRH4, @object
	.size	BRH4, 4
BRH4:
	.long	739
	.type	brh4, @object
	.size	brh4, 4
brh4:
	.long	738
	.type	dcr115, @object
	.size	dcr115, 4
dcr115:
	.long	737
	.type	BRH3, @object
	.size	BRH3, 4
BRH3:
	.long	736
	.type	brh3, @object
	.size	brh3, 4
brh3:
	.long	735
	.type	dcr114, @object
	.size	dcr114, 4
dcr114:
	.long	734
	.type	BRH2, @object
	.size	BRH2, 4
BRH2:
	.long	733
	.type	brh2, @object
	.size	brh2, 4
brh2:
	.long	732
	.type	dcr113, @object
	.size	dcr113, 4
dcr113:
	.long	731
	.type	BRH1, @object
	.size	BRH1, 4
BRH1:
	.long	730
	.type	brh1, @object
	.size	brh1, 4
brh1:
	.long	729
	.type	dcr112, @object
	.size	dcr112, 4
dcr112:
	.long	728
	.type	BRH0, @object
	.size	BRH0, 4
BRH0:
	.long	727
	.type	brh0, @object
	.size	brh0, 4
brh0:
	.long	726
	.type	dcr66, @object
	.size	dcr66, 4
dcr66:
	.long	725
	.type	EXIER, @object
	.size	EXIER, 4
EXIER:
	.long	724
	.type	exier, @object
	.size	exier, 4
exier:
	.long	723
	.type	dcr64, @object
	.size	dcr64, 4
dcr64:
	.long	722
	.type	EXISR, @object
	.size	EXISR, 4
EXISR:
	.long	721
	.type	exisr, @object
	.size	exisr, 4
exisr:
	.long	720
	.type	PBU2, @object
	.size	PBU2, 4
PBU2:
	.long	719
	.type	pbu2, @object
	.size	pbu2, 4
pbu2:
	.long	718
	.type	HID15, @object
	.size	HID15, 4
HID15:
	.long	717
	.type	hid15, @object
	.size	hid15, 4
hid15:
	.long	716
	.type	THRM3, @object
	.size	THRM3, 4
THRM3:
	.long	715
	.type	thrm3, @object
	.size	thrm3, 4
thrm3:
	.long	714
	.type	spr1023, @object
	.size	spr1023, 4
spr1023:
	.long	713
	.type	PIR, @object
	.size	PIR, 4
PIR:
	.long	712
	.type	pir, @object
	.size	pir, 4
pir:
	.long	711
	.type	PBL2, @object
	.size	PBL2, 4
PBL2:
	.long	710
	.type	pbl2, @object
	.size	pbl2, 4
pbl2:
	.long	709
	.type	spr1022, @object
	.size	spr1022, 4
spr1022:
	.long	708
	.type	FPECR, @object
	.size	FPECR, 4
FPECR:
	.long	707
	.type	fpecr, @object
	.size	fpecr, 4
fpecr:
	.long	706
	.type	THRM2, @object
	.size	THRM2, 4
THRM2:
	.long	705
	.type	thrm2, @object
	.size	thrm2, 4
thrm2:
	.long	704
	.type	spr1021, @object
	.size	spr1021, 4
spr1021:
	.long	703
	.type	PBU1, @object
	.size	PBU1, 4
PBU1:
	.long	702
	.type	pbu1, @object
	.size	pbu1, 4
pbu1:
	.long	701
	.type	THRM1, @object
	.size	THRM1, 4
THRM1:
	.long	700
	.type	thrm1, @object
	.size	thrm1, 4
thrm1:
	.long	699
	.type	spr1020, @object
	.size	spr1020, 4
spr1020:
	.long	698
	.type	PBL1, @object
	.size	PBL1, 4
PBL1:
	.long	697
	.type	pbl1, @object
	.size	pbl1, 4
pbl1:
	.long	696
	.type	ICTC, @object
	.size	ICTC, 4
ICTC:
	.long	695
	.type	ictc, @object
	.size	ictc, 4
ictc:
	.long	694
	.type	spr1019, @object
	.size	spr1019, 4
spr1019:
	.long	693
	.type	ICCR, @object
	.size	ICCR, 4
ICCR:
	.long	692
	.type	iccr, @object
	.size	iccr, 4
iccr:
	.long	691
	.type	spr1018, @object
	.size	spr1018, 4
spr1018:
	.long	690
	.type	DCCR, @object
	.size	DCCR, 4
DCCR:
	.long	689
	.type	dccr, @object
	.size	dccr, 4
dccr:
	.long	688
	.type	spr1017, @object
	.size	spr1017, 4
spr1017:
	.long	687
	.type	L2CR, @object
	.size	L2CR, 4
L2CR:
	.long	686
	.type	l2cr, @object
	.size	l2cr, 4
l2cr:
	.long	685
	.type	spr1015, @object
	.size	spr1015, 4
spr1015:
	.long	684
	.type	DAC2, @object
	.size	DAC2, 4
DAC2:
	.long	683
	.type	dac2, @object
	.size	dac2, 4
dac2:
	.long	682
	.type	DAC, @object
	.size	DAC, 4
DAC:
	.long	681
	.type	dac, @object
	.size	dac, 4
dac:
	.long	680
	.type	spr1014, @object
	.size	spr1014, 4
spr1014:
	.long	679
	.type	DAC1, @object
	.size	DAC1, 4
DAC1:
	.long	678
	.type	dac1, @object
	.size	dac1, 4
dac1:
	.long	677
	.type	HID5, @object
	.size	HID5, 4
HID5:
	.long	676
	.type	hid5, @object
	.size	hid5, 4
hid5:
	.long	675
	.type	IAC2, @object
	.size	IAC2, 4
IAC2:
	.long	674
	.type	iac2, @object
	.size	iac2, 4
iac2:
	.long	673
	.type	spr1013, @object
	.size	spr1013, 4
spr1013:
	.long	672
	.type	DABR, @object
	.size	DABR, 4
DABR:
	.long	671
	.type	dabr, @object
	.size	dabr, 4
dabr:
	.long	670
	.type	IAC, @object
	.size	IAC, 4
IAC:
	.long	669
	.type	iac, @object
	.size	iac, 4
iac:
	.long	668
	.type	spr1012, @object
	.size	spr1012, 4
spr1012:
	.long	667
	.type	IAC1, @object
	.size	IAC1, 4
IAC1:
	.long	666
	.type	iac1, @object
	.size	iac1, 4
iac1:
	.long	665
	.type	spr920, @object
	.size	spr920, 4
spr920:
	.long	664
	.type	spr1011, @object
	.size	spr1011, 4
spr1011:
	.long	663
	.type	DBCR, @object
	.size	DBCR, 4
DBCR:
	.long	662
	.type	dbcr, @object
	.size	dbcr, 4
dbcr:
	.long	661
	.type	IABR, @object
	.size	IABR, 4
IABR:
	.long	660
	.type	iabr, @object
	.size	iabr, 4
iabr:
	.long	659
	.type	spr1010, @object
	.size	spr1010, 4
spr1010:
	.long	658
	.type	HID2, @object
	.size	HID2, 4
HID2:
	.long	657
	.type	hid2, @object
	.size	hid2, 4
hid2:
	.long	656
	.type	spr1009, @object
	.size	spr1009, 4
spr1009:
	.long	655
	.type	HID1, @object
	.size	HID1, 4
HID1:
	.long	654
	.type	hid1, @object
	.size	hid1, 4
hid1:
	.long	653
	.type	DBSR, @object
	.size	DBSR, 4
DBSR:
	.long	652
	.type	dbsr, @object
	.size	dbsr, 4
dbsr:
	.long	651
	.type	spr1008, @object
	.size	spr1008, 4
spr1008:
	.long	650
	.type	HID0, @object
	.size	HID0, 4
HID0:
	.long	649
	.type	hid0, @object
	.size	hid0, 4
hid0:
	.long	648
	.type	SER, @object
	.size	SER, 4
SER:
	.long	647
	.type	ser, @object
	.size	ser, 4
ser:
	.long	646
	.type	spr991, @object
	.size	spr991, 4
spr991:
	.long	645
	.type	SRR3, @object
	.size	SRR3, 4
SRR3:
	.long	644
	.type	srr3, @object
	.size	srr3, 4
srr3:
	.long	643
	.type	SEBR, @object
	.size	SEBR, 4
SEBR:
	.long	642
	.type	sebr, @object
	.size	sebr, 4
sebr:
	.long	641
	.type	spr990, @object
	.size	spr990, 4
spr990:
	.long	640
	.type	SRR2, @object
	.size	SRR2, 4
SRR2:
	.long	639
	.type	srr2, @object
	.size	srr2, 4
srr2:
	.long	638
	.type	spr989, @object
	.size	spr989, 4
spr989:
	.long	637
	.type	TBLO, @object
	.size	TBLO, 4
TBLO:
	.long	636
	.type	tblo, @object
	.size	tblo, 4
tblo:
	.long	635
	.type	spr988, @object
	.size	spr988, 4
spr988:
	.long	634
	.type	TBHI, @object
	.size	TBHI, 4
TBHI:
	.long	633
	.type	tbhi, @object
	.size	tbhi, 4
tbhi:
	.long	632
	.type	ESASRR, @object
	.size	ESASRR, 4
ESASRR:
	.long	631
	.type	esasrr, @object
	.size	esasrr, 4
esasrr:
	.long	630
	.type	spr987, @object
	.size	spr987, 4
spr987:
	.long	629
	.type	PIT, @object
	.size	PIT, 4
PIT:
	.long	628
	.type	pit, @object
	.size	pit, 4
pit:
	.long	627
	.type	IBR, @object
	.size	IBR, 4
IBR:
	.long	626
	.type	ibr, @object
	.size	ibr, 4
ibr:
	.long	625
	.type	spr986, @object
	.size	spr986, 4
spr986:
	.long	624
	.type	TCR, @object
	.size	TCR, 4
TCR:
	.long	623
	.type	tcr, @object
	.size	tcr, 4
tcr:
	.long	622
	.type	spr984, @object
	.size	spr984, 4
spr984:
	.long	621
	.type	TSR, @object
	.size	TSR, 4
TSR:
	.long	620
	.type	tsr, @object
	.size	tsr, 4
tsr:
	.long	619
	.type	spr983, @object
	.size	spr983, 4
spr983:
	.long	618
	.type	CDBCR, @object
	.size	CDBCR, 4
CDBCR:
	.long	617
	.type	cdbcr, @object
	.size	cdbcr, 4
cdbcr:
	.long	616
	.type	EVPR, @object
	.size	EVPR, 4
EVPR:
	.long	615
	.type	evpr, @object
	.size	evpr, 4
evpr:
	.long	614
	.type	spr982, @object
	.size	spr982, 4
spr982:
	.long	613
	.type	RPA, @object
	.size	RPA, 4
RPA:
	.long	612
	.type	rpa, @object
	.size	rpa, 4
rpa:
	.long	611
	.type	DEAR, @object
	.size	DEAR, 4
DEAR:
	.long	610
	.type	dear, @object
	.size	dear, 4
dear:
	.long	609
	.type	spr981, @object
	.size	spr981, 4
spr981:
	.long	608
	.type	ICMP, @object
	.size	ICMP, 4
ICMP:
	.long	607
	.type	icmp, @object
	.size	icmp, 4
icmp:
	.long	606
	.type	ESR, @object
	.size	ESR, 4
ESR:
	.long	605
	.type	esr, @object
	.size	esr, 4
esr:
	.long	604
	.type	spr980, @object
	.size	spr980, 4
spr980:
	.long	603
	.type	IMISS, @object
	.size	IMISS, 4
IMISS:
	.long	602
	.type	imiss, @object
	.size	imiss, 4
imiss:
	.long	601
	.type	ICDBDR, @object
	.size	ICDBDR, 4
ICDBDR:
	.long	600
	.type	icdbdr, @object
	.size	icdbdr, 4
icdbdr:
	.long	599
	.type	spr979, @object
	.size	spr979, 4
spr979:
	.long	598
	.type	HASH2, @object
	.size	HASH2, 4
HASH2:
	.long	597
	.type	hash2, @object
	.size	hash2, 4
hash2:
	.long	596
	.type	spr978, @object
	.size	spr978, 4
spr978:
	.long	595
	.type	HASH1, @object
	.size	HASH1, 4
HASH1:
	.long	594
	.type	hash1, @object
	.size	hash1, 4
hash1:
	.long	593
	.type	spr977, @object
	.size	spr977, 4
spr977:
	.long	592
	.type	DCMP, @object
	.size	DCMP, 4
DCMP:
	.long	591
	.type	dcmp, @object
	.size	dcmp, 4
dcmp:
	.long	590
	.type	spr976, @object
	.size	spr976, 4
spr976:
	.long	589
	.type	DMISS, @object
	.size	DMISS, 4
DMISS:
	.long	588
	.type	dmiss, @object
	.size	dmiss, 4
dmiss:
	.long	587
	.type	spr973, @object
	.size	spr973, 4
spr973:
	.long	586
	.type	TBLU, @object
	.size	TBLU, 4
TBLU:
	.long	585
	.type	tblu, @object
	.size	tblu, 4
tblu:
	.long	584
	.type	spr972, @object
	.size	spr972, 4
spr972:
	.long	583
	.type	TBHU, @object
	.size	TBHU, 4
TBHU:
	.long	582
	.type	tbhu, @object
	.size	tbhu, 4
tbhu:
	.long	581
	.type	spr959, @object
	.size	spr959, 4
spr959:
	.long	580
	.type	SDA, @object
	.size	SDA, 4
SDA:
	.long	579
	.type	sda, @object
	.size	sda, 4
sda:
	.long	578
	.type	spr958, @object
	.size	spr958, 4
spr958:
	.long	577
	.type	PMC4, @object
	.size	PMC4, 4
PMC4:
	.long	576
	.type	pmc4, @object
	.size	pmc4, 4
pmc4:
	.long	575
	.type	spr957, @object
	.size	spr957, 4
spr957:
	.long	574
	.type	PMC3, @object
	.size	PMC3, 4
PMC3:
	.long	573
	.type	pmc3, @object
	.size	pmc3, 4
pmc3:
	.long	572
	.type	spr956, @object
	.size	spr956, 4
spr956:
	.long	571
	.type	MMCR1, @object
	.size	MMCR1, 4
MMCR1:
	.long	570
	.type	mmcr1, @object
	.size	mmcr1, 4
mmcr1:
	.long	569
	.type	SLER, @object
	.size	SLER, 4
SLER:
	.long	568
	.type	sler, @object
	.size	sler, 4
sler:
	.long	567
	.type	spr955, @object
	.size	spr955, 4
spr955:
	.long	566
	.type	SIA, @object
	.size	SIA, 4
SIA:
	.long	565
	.type	sia, @object
	.size	sia, 4
sia:
	.long	564
	.type	DCWR, @object
	.size	DCWR, 4
DCWR:
	.long	563
	.type	dcwr, @object
	.size	dcwr, 4
dcwr:
	.long	562
	.type	spr954, @object
	.size	spr954, 4
spr954:
	.long	561
	.type	PMC2, @object
	.size	PMC2, 4
PMC2:
	.long	560
	.type	pmc2, @object
	.size	pmc2, 4
pmc2:
	.long	559
	.type	SGR, @object
	.size	SGR, 4
SGR:
	.long	558
	.type	sgr, @object
	.size	sgr, 4
sgr:
	.long	557
	.type	spr953, @object
	.size	spr953, 4
spr953:
	.long	556
	.type	PMC1, @object
	.size	PMC1, 4
PMC1:
	.long	555
	.type	pmc1, @object
	.size	pmc1, 4
pmc1:
	.long	554
	.type	spr952, @object
	.size	spr952, 4
spr952:
	.long	553
	.type	MMCR0, @object
	.size	MMCR0, 4
MMCR0:
	.long	552
	.type	mmcr0, @object
	.size	mmcr0, 4
mmcr0:
	.long	551
	.type	spr945, @object
	.size	spr945, 4
spr945:
	.long	550
	.type	PID, @object
	.size	PID, 4
PID:
	.long	549
	.type	pid, @object
	.size	pid, 4
pid:
	.long	548
	.type	spr944, @object
	.size	spr944, 4
spr944:
	.long	547
	.type	ZPR, @object
	.size	ZPR, 4
ZPR:
	.long	546
	.type	zpr, @object
	.size	zpr, 4
zpr:
	.long	545
	.type	spr942, @object
	.size	spr942, 4
spr942:
	.long	544
	.type	UPMC4, @object
	.size	UPMC4, 4
UPMC4:
	.long	543
	.type	upmc4, @object
	.size	upmc4, 4
upmc4:
	.long	542
	.type	spr941, @object
	.size	spr941, 4
spr941:
	.long	541
	.type	UPMC3, @object
	.size	UPMC3, 4
UPMC3:
	.long	540
	.type	upmc3, @object
	.size	upmc3, 4
upmc3:
	.long	539
	.type	spr940, @object
	.size	spr940, 4
spr940:
	.long	538
	.type	UMMCR1, @object
	.size	UMMCR1, 4
UMMCR1:
	.long	537
	.type	ummcr1, @object
	.size	ummcr1, 4
ummcr1:
	.long	536
	.type	spr939, @object
	.size	spr939, 4
spr939:
	.long	535
	.type	USIA, @object
	.size	USIA, 4
USIA:
	.long	534
	.type	usia, @object
	.size	usia, 4
usia:
	.long	533
	.type	spr938, @object
	.size	spr938, 4
spr938:
	.long	532
	.type	UPMC2, @object
	.size	UPMC2, 4
UPMC2:
	.long	531
	.type	upmc2, @object
	.size	upmc2, 4
upmc2:
	.long	530
	.type	spr937, @object
	.size	spr937, 4
spr937:
	.long	529
	.type	UPMC1, @object
	.size	UPMC1, 4
UPMC1:
	.long	528
	.type	upmc1, @object
	.size	upmc1, 4
upmc1:
	.long	527
	.type	spr936, @object
	.size	spr936, 4
spr936:
	.long	526
	.type	UMMCR0, @object
	.size	UMMCR0, 4
UMMCR0:
	.long	525
	.type	ummcr0, @object
	.size	ummcr0, 4
ummcr0:
	.long	524
	.type	spr827, @object
	.size	spr827, 4
spr827:
	.long	523
	.type	L2U_RA3, @object
	.size	L2U_RA3, 4
L2U_RA3:
	.long	522
	.type	l2u_ra3, @object
	.size	l2u_ra3, 4
l2u_ra3:
	.long	521
	.type	L2U_RA2, @object
	.size	L2U_RA2, 4
L2U_RA2:
	.long	520
	.type	l2u_ra2, @object
	.size	l2u_ra2, 4
l2u_ra2:
	.long	519
	.type	MD_RAM1, @object
	.size	MD_RAM1, 4
MD_RAM1:
	.long	518
	.type	md_ram1, @object
	.size	md_ram1, 4
md_ram1:
	.long	517
	.type	spr826, @object
	.size	spr826, 4
spr826:
	.long	516
	.type	MD_DBRAM1, @object
	.size	MD_DBRAM1, 4
MD_DBRAM1:
	.long	515
	.type	md_dbram1, @object
	.size	md_dbram1, 4
md_dbram1:
	.long	514
	.type	MD_RAM0, @object
	.size	MD_RAM0, 4
MD_RAM0:
	.long	513
	.type	md_ram0, @object
	.size	md_ram0, 4
md_ram0:
	.long	512
	.type	MD_DBRAM0, @object
	.size	MD_DBRAM0, 4
MD_DBRAM0:
	.long	511
	.type	md_dbram0, @object
	.size	md_dbram0, 4
md_dbram0:
	.long	510
	.type	spr825, @object
	.size	spr825, 4
spr825:
	.long	509
	.type	L2U_RA1, @object
	.size	L2U_RA1, 4
L2U_RA1:
	.long	508
	.type	l2u_ra1, @object
	.size	l2u_ra1, 4
l2u_ra1:
	.long	507
	.type	L2U_RA0, @object
	.size	L2U_RA0, 4
L2U_RA0:
	.long	506
	.type	l2u_ra0, @object
	.size	l2u_ra0, 4
l2u_ra0:
	.long	505
	.type	MD_CAM, @object
	.size	MD_CAM, 4
MD_CAM:
	.long	504
	.type	md_cam, @object
	.size	md_cam, 4
md_cam:
	.long	503
	.type	spr824, @object
	.size	spr824, 4
spr824:
	.long	502
	.type	MD_DBCAM, @object
	.size	MD_DBCAM, 4
MD_DBCAM:
	.long	501
	.type	md_dbcam, @object
	.size	md_dbcam, 4
md_dbcam:
	.long	500
	.type	spr819, @object
	.size	spr819, 4
spr819:
	.long	499
	.type	MI_RA3, @object
	.size	MI_RA3, 4
MI_RA3:
	.long	498
	.type	mi_ra3, @object
	.size	mi_ra3, 4
mi_ra3:
	.long	497
	.type	MI_RA2, @object
	.size	MI_RA2, 4
MI_RA2:
	.long	496
	.type	mi_ra2, @object
	.size	mi_ra2, 4
mi_ra2:
	.long	495
	.type	MI_RAM1, @object
	.size	MI_RAM1, 4
MI_RAM1:
	.long	494
	.type	mi_ram1, @object
	.size	mi_ram1, 4
mi_ram1:
	.long	493
	.type	spr818, @object
	.size	spr818, 4
spr818:
	.long	492
	.type	MI_DBRAM1, @object
	.size	MI_DBRAM1, 4
MI_DBRAM1:
	.long	491
	.type	mi_dbram1, @object
	.size	mi_dbram1, 4
mi_dbram1:
	.long	490
	.type	MI_RAM0, @object
	.size	MI_RAM0, 4
MI_RAM0:
	.long	489
	.type	mi_ram0, @object
	.size	mi_ram0, 4
mi_ram0:
	.long	488
	.type	MI_DBRAM0, @object
	.size	MI_DBRAM0, 4
MI_DBRAM0:
	.long	487
	.type	mi_dbram0, @object
	.size	mi_dbram0, 4
mi_dbram0:
	.long	486
	.type	spr817, @object
	.size	spr817, 4
spr817:
	.long	485
	.type	MI_RA1, @object
	.size	MI_RA1, 4
MI_RA1:
	.long	484
	.type	mi_ra1, @object
	.size	mi_ra1, 4
mi_ra1:
	.long	483
	.type	MI_RA0, @object
	.size	MI_RA0, 4
MI_RA0:
	.long	482
	.type	mi_ra0, @object
	.size	mi_ra0, 4
mi_ra0:
	.long	481
	.type	MI_CAM, @object
	.size	MI_CAM, 4
MI_CAM:
	.long	480
	.type	mi_cam, @object
	.size	mi_cam, 4
mi_cam:
	.long	479
	.type	spr816, @object
	.size	spr816, 4
spr816:
	.long	478
	.type	MI_DBCAM, @object
	.size	MI_DBCAM, 4
MI_DBCAM:
	.long	477
	.type	mi_dbcam, @object
	.size	mi_dbcam, 4
mi_dbcam:
	.long	476
	.type	M_SAVE, @object
	.size	M_SAVE, 4
M_SAVE:
	.long	475
	.type	m_save, @object
	.size	m_save, 4
m_save:
	.long	474
	.type	spr799, @object
	.size	spr799, 4
spr799:
	.long	473
	.type	M_TW, @object
	.size	M_TW, 4
M_TW:
	.long	472
	.type	m_tw, @object
	.size	m_tw, 4
m_tw:
	.long	471
	.type	spr798, @object
	.size	spr798, 4
spr798:
	.long	470
	.type	MD_RPN, @object
	.size	MD_RPN, 4
MD_RPN:
	.long	469
	.type	md_rpn, @object
	.size	md_rpn, 4
md_rpn:
	.long	468
	.type	MD_L1DL2P, @object
	.size	MD_L1DL2P, 4
MD_L1DL2P:
	.long	467
	.type	md_l1dl2p, @object
	.size	md_l1dl2p, 4
md_l1dl2p:
	.long	466
	.type	spr797, @object
	.size	spr797, 4
spr797:
	.long	465
	.type	MD_TWC, @object
	.size	MD_TWC, 4
MD_TWC:
	.long	464
	.type	md_twc, @object
	.size	md_twc, 4
md_twc:
	.long	463
	.type	MD_L1P, @object
	.size	MD_L1P, 4
MD_L1P:
	.long	462
	.type	md_l1p, @object
	.size	md_l1p, 4
md_l1p:
	.long	461
	.type	spr796, @object
	.size	spr796, 4
spr796:
	.long	460
	.type	M_TWB, @object
	.size	M_TWB, 4
M_TWB:
	.long	459
	.type	m_twb, @object
	.size	m_twb, 4
m_twb:
	.long	458
	.type	MD_EPN, @object
	.size	MD_EPN, 4
MD_EPN:
	.long	457
	.type	md_epn, @object
	.size	md_epn, 4
md_epn:
	.long	456
	.type	spr795, @object
	.size	spr795, 4
spr795:
	.long	455
	.type	L2U_RBA3, @object
	.size	L2U_RBA3, 4
L2U_RBA3:
	.long	454
	.type	l2u_rba3, @object
	.size	l2u_rba3, 4
l2u_rba3:
	.long	453
	.type	L2U_RBA2, @object
	.size	L2U_RBA2, 4
L2U_RBA2:
	.long	452
	.type	l2u_rba2, @object
	.size	l2u_rba2, 4
l2u_rba2:
	.long	451
	.type	spr794, @object
	.size	spr794, 4
spr794:
	.long	450
	.type	MD_AP, @object
	.size	MD_AP, 4
MD_AP:
	.long	449
	.type	md_ap, @object
	.size	md_ap, 4
md_ap:
	.long	448
	.type	M_CASID, @object
	.size	M_CASID, 4
M_CASID:
	.long	447
	.type	m_casid, @object
	.size	m_casid, 4
m_casid:
	.long	446
	.type	spr793, @object
	.size	spr793, 4
spr793:
	.long	445
	.type	L2U_RBA1, @object
	.size	L2U_RBA1, 4
L2U_RBA1:
	.long	444
	.type	l2u_rba1, @object
	.size	l2u_rba1, 4
l2u_rba1:
	.long	443
	.type	L2U_RBA0, @object
	.size	L2U_RBA0, 4
L2U_RBA0:
	.long	442
	.type	l2u_rba0, @object
	.size	l2u_rba0, 4
l2u_rba0:
	.long	441
	.type	spr792, @object
	.size	spr792, 4
spr792:
	.long	440
	.type	MD_CTR, @object
	.size	MD_CTR, 4
MD_CTR:
	.long	439
	.type	md_ctr, @object
	.size	md_ctr, 4
md_ctr:
	.long	438
	.type	spr790, @object
	.size	spr790, 4
spr790:
	.long	437
	.type	MI_RPN, @object
	.size	MI_RPN, 4
MI_RPN:
	.long	436
	.type	mi_rpn, @object
	.size	mi_rpn, 4
mi_rpn:
	.long	435
	.type	MI_L1DL2P, @object
	.size	MI_L1DL2P, 4
MI_L1DL2P:
	.long	434
	.type	mi_l1dl2p, @object
	.size	mi_l1dl2p, 4
mi_l1dl2p:
	.long	433
	.type	spr789, @object
	.size	spr789, 4
spr789:
	.long	432
	.type	MI_TWC, @object
	.size	MI_TWC, 4
MI_TWC:
	.long	431
	.type	mi_twc, @object
	.size	mi_twc, 4
mi_twc:
	.long	430
	.type	MI_RBA3, @object
	.size	MI_RBA3, 4
MI_RBA3:
	.long	429
	.type	mi_rba3, @object
	.size	mi_rba3, 4
mi_rba3:
	.long	428
	.type	spr787, @object
	.size	spr787, 4
spr787:
	.long	427
	.type	MI_EPN, @object
	.size	MI_EPN, 4
MI_EPN:
	.long	426
	.type	mi_epn, @object
	.size	mi_epn, 4
mi_epn:
	.long	425
	.type	MI_AP, @object
	.size	MI_AP, 4
MI_AP:
	.long	424
	.type	mi_ap, @object
	.size	mi_ap, 4
mi_ap:
	.long	423
	.type	spr786, @object
	.size	spr786, 4
spr786:
	.long	422
	.type	MI_RBA2, @object
	.size	MI_RBA2, 4
MI_RBA2:
	.long	421
	.type	mi_rba2, @object
	.size	mi_rba2, 4
mi_rba2:
	.long	420
	.type	spr785, @object
	.size	spr785, 4
spr785:
	.long	419
	.type	MI_RBA1, @object
	.size	MI_RBA1, 4
MI_RBA1:
	.long	418
	.type	mi_rba1, @object
	.size	mi_rba1, 4
mi_rba1:
	.long	417
	.type	MI_RBA0, @object
	.size	MI_RBA0, 4
MI_RBA0:
	.long	416
	.type	mi_rba0, @object
	.size	mi_rba0, 4
mi_rba0:
	.long	415
	.type	spr784, @object
	.size	spr784, 4
spr784:
	.long	414
	.type	MI_CTR, @object
	.size	MI_CTR, 4
MI_CTR:
	.long	413
	.type	mi_ctr, @object
	.size	mi_ctr, 4
mi_ctr:
	.long	412
	.type	spr638, @object
	.size	spr638, 4
spr638:
	.long	411
	.type	IMMR, @object
	.size	IMMR, 4
IMMR:
	.long	410
	.type	immr, @object
	.size	immr, 4
immr:
	.long	409
	.type	spr631, @object
	.size	spr631, 4
spr631:
	.long	408
	.type	DPIR, @object
	.size	DPIR, 4
DPIR:
	.long	407
	.type	dpir, @object
	.size	dpir, 4
dpir:
	.long	406
	.type	spr630, @object
	.size	spr630, 4
spr630:
	.long	405
	.type	DPDR, @object
	.size	DPDR, 4
DPDR:
	.long	404
	.type	dpdr, @object
	.size	dpdr, 4
dpdr:
	.long	403
	.type	spr570, @object
	.size	spr570, 4
spr570:
	.long	402
	.type	DC_DAT, @object
	.size	DC_DAT, 4
DC_DAT:
	.long	401
	.type	dc_dat, @object
	.size	dc_dat, 4
dc_dat:
	.long	400
	.type	spr569, @object
	.size	spr569, 4
spr569:
	.long	399
	.type	DC_ADR, @object
	.size	DC_ADR, 4
DC_ADR:
	.long	398
	.type	dc_adr, @object
	.size	dc_adr, 4
dc_adr:
	.long	397
	.type	L2U_MCR, @object
	.size	L2U_MCR, 4
L2U_MCR:
	.long	396
	.type	l2u_mcr, @object
	.size	l2u_mcr, 4
l2u_mcr:
	.long	395
	.type	spr568, @object
	.size	spr568, 4
spr568:
	.long	394
	.type	DC_CST, @object
	.size	DC_CST, 4
DC_CST:
	.long	393
	.type	dc_cst, @object
	.size	dc_cst, 4
dc_cst:
	.long	392
	.type	ICDAT, @object
	.size	ICDAT, 4
ICDAT:
	.long	391
	.type	icdat, @object
	.size	icdat, 4
icdat:
	.long	390
	.type	spr562, @object
	.size	spr562, 4
spr562:
	.long	389
	.type	IC_DAT, @object
	.size	IC_DAT, 4
IC_DAT:
	.long	388
	.type	ic_dat, @object
	.size	ic_dat, 4
ic_dat:
	.long	387
	.type	ICADR, @object
	.size	ICADR, 4
ICADR:
	.long	386
	.type	icadr, @object
	.size	icadr, 4
icadr:
	.long	385
	.type	spr561, @object
	.size	spr561, 4
spr561:
	.long	384
	.type	IC_ADR, @object
	.size	IC_ADR, 4
IC_ADR:
	.long	383
	.type	ic_adr, @object
	.size	ic_adr, 4
ic_adr:
	.long	382
	.type	BBCMCR, @object
	.size	BBCMCR, 4
BBCMCR:
	.long	381
	.type	bbcmcr, @object
	.size	bbcmcr, 4
bbcmcr:
	.long	380
	.type	ICCST, @object
	.size	ICCST, 4
ICCST:
	.long	379
	.type	iccst, @object
	.size	iccst, 4
iccst:
	.long	378
	.type	spr560, @object
	.size	spr560, 4
spr560:
	.long	377
	.type	IC_CST, @object
	.size	IC_CST, 4
IC_CST:
	.long	376
	.type	ic_cst, @object
	.size	ic_cst, 4
ic_cst:
	.long	375
	.type	spr543, @object
	.size	spr543, 4
spr543:
	.long	374
	.type	DBAT3L, @object
	.size	DBAT3L, 4
DBAT3L:
	.long	373
	.type	dbat3l, @object
	.size	dbat3l, 4
dbat3l:
	.long	372
	.type	spr542, @object
	.size	spr542, 4
spr542:
	.long	371
	.type	DBAT3U, @object
	.size	DBAT3U, 4
DBAT3U:
	.long	370
	.type	dbat3u, @object
	.size	dbat3u, 4
dbat3u:
	.long	369
	.type	spr541, @object
	.size	spr541, 4
spr541:
	.long	368
	.type	DBAT2L, @object
	.size	DBAT2L, 4
DBAT2L:
	.long	367
	.type	dbat2l, @object
	.size	dbat2l, 4
dbat2l:
	.long	366
	.type	spr540, @object
	.size	spr540, 4
spr540:
	.long	365
	.type	DBAT2U, @object
	.size	DBAT2U, 4
DBAT2U:
	.long	364
	.type	dbat2u, @object
	.size	dbat2u, 4
dbat2u:
	.long	363
	.type	spr539, @object
	.size	spr539, 4
spr539:
	.long	362
	.type	DBAT1L, @object
	.size	DBAT1L, 4
DBAT1L:
	.long	361
	.type	dbat1l, @object
	.size	dbat1l, 4
dbat1l:
	.long	360
	.type	spr538, @object
	.size	spr538, 4
spr538:
	.long	359
	.type	DBAT1U, @object
	.size	DBAT1U, 4
DBAT1U:
	.long	358
	.type	dbat1u, @object
	.size	dbat1u, 4
dbat1u:
	.long	357
	.type	spr537, @object
	.size	spr537, 4
spr537:
	.long	356
	.type	DBAT0L, @object
	.size	DBAT0L, 4
DBAT0L:
	.long	355
	.type	dbat0l, @object
	.size	dbat0l, 4
dbat0l:
	.long	354
	.type	L2U_GRA, @object
	.size	L2U_GRA, 4
L2U_GRA:
	.long	353
	.type	l2u_gra, @object
	.size	l2u_gra, 4
l2u_gra:
	.long	352
	.type	spr536, @object
	.size	spr536, 4
spr536:
	.long	351
	.type	DBAT0U, @object
	.size	DBAT0U, 4
DBAT0U:
	.long	350
	.type	dbat0u, @object
	.size	dbat0u, 4
dbat0u:
	.long	349
	.type	spr535, @object
	.size	spr535, 4
spr535:
	.long	348
	.type	IBAT3L, @object
	.size	IBAT3L, 4
IBAT3L:
	.long	347
	.type	ibat3l, @object
	.size	ibat3l, 4
ibat3l:
	.long	346
	.type	spr534, @object
	.size	spr534, 4
spr534:
	.long	345
	.type	IBAT3U, @object
	.size	IBAT3U, 4
IBAT3U:
	.long	344
	.type	ibat3u, @object
	.size	ibat3u, 4
ibat3u:
	.long	343
	.type	spr533, @object
	.size	spr533, 4
spr533:
	.long	342
	.type	IBAT2L, @object
	.size	IBAT2L, 4
IBAT2L:
	.long	341
	.type	ibat2l, @object
	.size	ibat2l, 4
ibat2l:
	.long	340
	.type	spr532, @object
	.size	spr532, 4
spr532:
	.long	339
	.type	IBAT2U, @object
	.size	IBAT2U, 4
IBAT2U:
	.long	338
	.type	ibat2u, @object
	.size	ibat2u, 4
ibat2u:
	.long	337
	.type	spr531, @object
	.size	spr531, 4
spr531:
	.long	336
	.type	IBAT1L, @object
	.size	IBAT1L, 4
IBAT1L:
	.long	335
	.type	ibat1l, @object
	.size	ibat1l, 4
ibat1l:
	.long	334
	.type	spr530, @object
	.size	spr530, 4
spr530:
	.long	333
	.type	IBAT1U, @object
	.size	IBAT1U, 4
IBAT1U:
	.long	332
	.type	ibat1u, @object
	.size	ibat1u, 4
ibat1u:
	.long	331
	.type	spr529, @object
	.size	spr529, 4
spr529:
	.long	330
	.type	IBAT0L, @object
	.size	IBAT0L, 4
IBAT0L:
	.long	329
	.type	ibat0l, @object
	.size	ibat0l, 4
ibat0l:
	.long	328
	.type	MI_GRA, @object
	.size	MI_GRA, 4
MI_GRA:
	.long	327
	.type	mi_gra, @object
	.size	mi_gra, 4
mi_gra:
	.long	326
	.type	spr528, @object
	.size	spr528, 4
spr528:
	.long	325
	.type	IBAT0U, @object
	.size	IBAT0U, 4
IBAT0U:
	.long	324
	.type	ibat0u, @object
	.size	ibat0u, 4
ibat0u:
	.long	323
	.type	spr287, @object
	.size	spr287, 4
spr287:
	.long	322
	.type	PVR, @object
	.size	PVR, 4
PVR:
	.long	321
	.type	pvr, @object
	.size	pvr, 4
pvr:
	.long	320
	.type	spr285, @object
	.size	spr285, 4
spr285:
	.long	319
	.type	TBU_WRITE, @object
	.size	TBU_WRITE, 4
TBU_WRITE:
	.long	318
	.type	tbu_write, @object
	.size	tbu_write, 4
tbu_write:
	.long	317
	.type	spr284, @object
	.size	spr284, 4
spr284:
	.long	316
	.type	TBL_WRITE, @object
	.size	TBL_WRITE, 4
TBL_WRITE:
	.long	315
	.type	tbl_write, @object
	.size	tbl_write, 4
tbl_write:
	.long	314
	.type	spr282, @object
	.size	spr282, 4
spr282:
	.long	313
	.type	EAR, @object
	.size	EAR, 4
EAR:
	.long	312
	.type	ear, @object
	.size	ear, 4
ear:
	.long	311
	.type	spr275, @object
	.size	spr275, 4
spr275:
	.long	310
	.type	SPRG3, @object
	.size	SPRG3, 4
SPRG3:
	.long	309
	.type	sprg3, @object
	.size	sprg3, 4
sprg3:
	.long	308
	.type	spr274, @object
	.size	spr274, 4
spr274:
	.long	307
	.type	SPRG2, @object
	.size	SPRG2, 4
SPRG2:
	.long	306
	.type	sprg2, @object
	.size	sprg2, 4
sprg2:
	.long	305
	.type	spr273, @object
	.size	spr273, 4
spr273:
	.long	304
	.type	SPRG1, @object
	.size	SPRG1, 4
SPRG1:
	.long	303
	.type	sprg1, @object
	.size	sprg1, 4
sprg1:
	.long	302
	.type	spr272, @object
	.size	spr272, 4
spr272:
	.long	301
	.type	SPRG0, @object
	.size	SPRG0, 4
SPRG0:
	.long	300
	.type	sprg0, @object
	.size	sprg0, 4
sprg0:
	.long	299
	.type	spr269, @object
	.size	spr269, 4
spr269:
	.long	298
	.type	TBU, @object
	.size	TBU, 4
TBU:
	.long	297
	.type	tbu, @object
	.size	tbu, 4
tbu:
	.long	296
	.type	spr268, @object
	.size	spr268, 4
spr268:
	.long	295
	.type	TBL, @object
	.size	TBL, 4
TBL:
	.long	294
	.type	tbl, @object
	.size	tbl, 4
tbl:
	.long	293
	.type	spr256, @object
	.size	spr256, 4
spr256:
	.long	292
	.type	VRSAVE, @object
	.size	VRSAVE, 4
VRSAVE:
	.long	291
	.type	vrsave, @object
	.size	vrsave, 4
vrsave:
	.long	290
	.type	spr159, @object
	.size	spr159, 4
spr159:
	.long	289
	.type	BAR, @object
	.size	BAR, 4
BAR:
	.long	288
	.type	bar, @object
	.size	bar, 4
bar:
	.long	287
	.type	spr158, @object
	.size	spr158, 4
spr158:
	.long	286
	.type	ICTRL, @object
	.size	ICTRL, 4
ICTRL:
	.long	285
	.type	ictrl, @object
	.size	ictrl, 4
ictrl:
	.long	284
	.type	spr157, @object
	.size	spr157, 4
spr157:
	.long	283
	.type	LCTRL2, @object
	.size	LCTRL2, 4
LCTRL2:
	.long	282
	.type	lctrl2, @object
	.size	lctrl2, 4
lctrl2:
	.long	281
	.type	spr156, @object
	.size	spr156, 4
spr156:
	.long	280
	.type	LCTRL1, @object
	.size	LCTRL1, 4
LCTRL1:
	.long	279
	.type	lctrl1, @object
	.size	lctrl1, 4
lctrl1:
	.long	278
	.type	spr155, @object
	.size	spr155, 4
spr155:
	.long	277
	.type	CMPH, @object
	.size	CMPH, 4
CMPH:
	.long	276
	.type	cmph, @object
	.size	cmph, 4
cmph:
	.long	275
	.type	spr154, @object
	.size	spr154, 4
spr154:
	.long	274
	.type	CMPG, @object
	.size	CMPG, 4
CMPG:
	.long	273
	.type	cmpg, @object
	.size	cmpg, 4
cmpg:
	.long	272
	.type	spr153, @object
	.size	spr153, 4
spr153:
	.long	271
	.type	CMPF, @object
	.size	CMPF, 4
CMPF:
	.long	270
	.type	cmpf, @object
	.size	cmpf, 4
cmpf:
	.long	269
	.type	spr152, @object
	.size	spr152, 4
spr152:
	.long	268
	.type	CMPE, @object
	.size	CMPE, 4
CMPE:
	.long	267
	.type	cmpe, @object
	.size	cmpe, 4
cmpe:
	.long	266
	.type	spr151, @object
	.size	spr151, 4
spr151:
	.long	265
	.type	COUNTB, @object
	.size	COUNTB, 4
COUNTB:
	.long	264
	.type	countb, @object
	.size	countb, 4
countb:
	.long	263
	.type	spr150, @object
	.size	spr150, 4
spr150:
	.long	262
	.type	COUNTA, @object
	.size	COUNTA, 4
COUNTA:
	.long	261
	.type	counta, @object
	.size	counta, 4
counta:
	.long	260
	.type	spr149, @object
	.size	spr149, 4
spr149:
	.long	259
	.type	DER, @object
	.size	DER, 4
DER:
	.long	258
	.type	der, @object
	.size	der, 4
der:
	.long	257
	.type	ECR, @object
	.size	ECR, 4
ECR:
	.long	256
	.type	ecr, @object
	.size	ecr, 4
ecr:
	.long	255
	.type	spr148, @object
	.size	spr148, 4
spr148:
	.long	254
	.type	ICR, @object
	.size	ICR, 4
ICR:
	.long	253
	.type	icr, @object
	.size	icr, 4
icr:
	.long	252
	.type	spr147, @object
	.size	spr147, 4
spr147:
	.long	251
	.type	CMPD, @object
	.size	CMPD, 4
CMPD:
	.long	250
	.type	cmpd, @object
	.size	cmpd, 4
cmpd:
	.long	249
	.type	spr146, @object
	.size	spr146, 4
spr146:
	.long	248
	.type	CMPC, @object
	.size	CMPC, 4
CMPC:
	.long	247
	.type	cmpc, @object
	.size	cmpc, 4
cmpc:
	.long	246
	.type	spr145, @object
	.size	spr145, 4
spr145:
	.long	245
	.type	CMPB, @object
	.size	CMPB, 4
CMPB:
	.long	244
	.type	cmpb, @object
	.size	cmpb, 4
cmpb:
	.long	243
	.type	spr144, @object
	.size	spr144, 4
spr144:
	.long	242
	.type	CMPA, @object
	.size	CMPA, 4
CMPA:
	.long	241
	.type	cmpa, @object
	.size	cmpa, 4
cmpa:
	.long	240
	.type	spr82, @object
	.size	spr82, 4
spr82:
	.long	239
	.type	NRI, @object
	.size	NRI, 4
NRI:
	.long	238
	.type	nri, @object
	.size	nri, 4
nri:
	.long	237
	.type	spr81, @object
	.size	spr81, 4
spr81:
	.long	236
	.type	EID, @object
	.size	EID, 4
EID:
	.long	235
	.type	eid, @object
	.size	eid, 4
eid:
	.long	234
	.type	spr80, @object
	.size	spr80, 4
spr80:
	.long	233
	.type	EIE, @object
	.size	EIE, 4
EIE:
	.long	232
	.type	eie, @object
	.size	eie, 4
eie:
	.long	231
	.type	spr27, @object
	.size	spr27, 4
spr27:
	.long	230
	.type	SRR1, @object
	.size	SRR1, 4
SRR1:
	.long	229
	.type	srr1, @object
	.size	srr1, 4
srr1:
	.long	228
	.type	spr26, @object
	.size	spr26, 4
spr26:
	.long	227
	.type	SRR0, @object
	.size	SRR0, 4
SRR0:
	.long	226
	.type	srr0, @object
	.size	srr0, 4
srr0:
	.long	225
	.type	spr25, @object
	.size	spr25, 4
spr25:
	.long	224
	.type	SDR1, @object
	.size	SDR1, 4
SDR1:
	.long	223
	.type	sdr1, @object
	.size	sdr1, 4
sdr1:
	.long	222
	.type	spr22, @object
	.size	spr22, 4
spr22:
	.long	221
	.type	DEC, @object
	.size	DEC, 4
DEC:
	.long	220
	.type	dec, @object
	.size	dec, 4
dec:
	.long	219
	.type	spr19, @object
	.size	spr19, 4
spr19:
	.long	218
	.type	DAR, @object
	.size	DAR, 4
DAR:
	.long	217
	.type	dar, @object
	.size	dar, 4
dar:
	.long	216
	.type	spr18, @object
	.size	spr18, 4
spr18:
	.long	215
	.type	DSISR, @object
	.size	DSISR, 4
DSISR:
	.long	214
	.type	dsisr, @object
	.size	dsisr, 4
dsisr:
	.long	213
	.type	spr5, @object
	.size	spr5, 4
spr5:
	.long	212
	.type	RTCL, @object
	.size	RTCL, 4
RTCL:
	.long	211
	.type	rtcl, @object
	.size	rtcl, 4
rtcl:
	.long	210
	.type	spr4, @object
	.size	spr4, 4
spr4:
	.long	209
	.type	RTCU, @object
	.size	RTCU, 4
RTCU:
	.long	208
	.type	rtcu, @object
	.size	rtcu, 4
rtcu:
	.long	207
	.type	spr0, @object
	.size	spr0, 4
spr0:
	.long	206
	.type	MQ, @object
	.size	MQ, 4
MQ:
	.long	205
	.type	mq, @object
	.size	mq, 4
mq:
	.long	204
	.type	spr9, @object
	.size	spr9, 4
spr9:
	.long	203
	.type	CTR, @object
	.size	CTR, 4
CTR:
	.long	202
	.type	ctr, @object
	.size	ctr, 4
ctr:
	.long	201
	.type	spr8, @object
	.size	spr8, 4
spr8:
	.long	200
	.type	LR, @object
	.size	LR, 4
LR:
	.long	199
	.type	lr, @object
	.size	lr, 4
lr:
	.long	198
	.type	spr1, @object
	.size	spr1, 4
spr1:
	.long	197
	.type	XER, @object
	.size	XER, 4
XER:
	.long	196
	.type	xer, @object
	.size	xer, 4
xer:
	.long	195
	.type	RSP, @object
	.size	RSP, 4
RSP:
	.long	194
	.type	rsp, @object
	.size	rsp, 4
rsp:
	.long	193
	.type	V31, @object
	.size	V31, 4
V31:
	.long	192
	.type	v31, @object
	.size	v31, 4
v31:
	.long	191
	.type	V30, @object
	.size	V30, 4
V30:
	.long	190
	.type	v30, @object
	.size	v30, 4
v30:
	.long	189
	.type	V29, @object
	.size	V29, 4
V29:
	.long	188
	.type	v29, @object
	.size	v29, 4
v29:
	.long	187
	.type	V28, @object
	.size	V28, 4
V28:
	.long	186
	.type	v28, @object
	.size	v28, 4
v28:
	.long	185
	.type	V27, @object
	.size	V27, 4
V27:
	.long	184
	.type	v27, @object
	.size	v27, 4
v27:
	.long	183
	.type	V26, @object
	.size	V26, 4
V26:
	.long	182
	.type	v26, @object
	.size	v26, 4
v26:
	.long	181
	.type	V25, @object
	.size	V25, 4
V25:
	.long	180
	.type	v25, @object
	.size	v25, 4
v25:
	.long	179
	.type	V24, @object
	.size	V24, 4
V24:
	.long	178
	.type	v24, @object
	.size	v24, 4
v24:
	.long	177
	.type	V23, @object
	.size	V23, 4
V23:
	.long	176
	.type	v23, @object
	.size	v23, 4
v23:
	.long	175
	.type	V22, @object
	.size	V22, 4
V22:
	.long	174
	.type	v22, @object
	.size	v22, 4
v22:
	.long	173
	.type	V21, @object
	.size	V21, 4
V21:
	.long	172
	.type	v21, @object
	.size	v21, 4
v21:
	.long	171
	.type	V20, @object
	.size	V20, 4
V20:
	.long	170
	.type	v20, @object
	.size	v20, 4
v20:
	.long	169
	.type	V19, @object
	.size	V19, 4
V19:
	.long	168
	.type	v19, @object
	.size	v19, 4
v19:
	.long	167
	.type	V18, @object
	.size	V18, 4
V18:
	.long	166
	.type	v18, @object
	.size	v18, 4
v18:
	.long	165
	.type	V17, @object
	.size	V17, 4
V17:
	.long	164
	.type	v17, @object
	.size	v17, 4
v17:
	.long	163
	.type	V16, @object
	.size	V16, 4
V16:
	.long	162
	.type	v16, @object
	.size	v16, 4
v16:
	.long	161
	.type	V15, @object
	.size	V15, 4
V15:
	.long	160
	.type	v15, @object
	.size	v15, 4
v15:
	.long	159
	.type	V14, @object
	.size	V14, 4
V14:
	.long	158
	.type	v14, @object
	.size	v14, 4
v14:
	.long	157
	.type	V13, @object
	.size	V13, 4
V13:
	.long	156
	.type	v13, @object
	.size	v13, 4
v13:
	.long	155
	.type	V12, @object
	.size	V12, 4
V12:
	.long	154
	.type	v12, @object
	.size	v12, 4
v12:
	.long	153
	.type	V11, @object
	.size	V11, 4
V11:
	.long	152
	.type	v11, @object
	.size	v11, 4
v11:
	.long	151
	.type	V10, @object
	.size	V10, 4
V10:
	.long	150
	.type	v10, @object
	.size	v10, 4
v10:
	.long	149
	.type	V9, @object
	.size	V9, 4
V9:
	.long	148
	.type	v9, @object
	.size	v9, 4
v9:
	.long	147
	.type	V8, @object
	.size	V8, 4
V8:
	.long	146
	.type	v8, @object
	.size	v8, 4
v8:
	.long	145
	.type	V7, @object
	.size	V7, 4
V7:
	.long	144
	.type	v7, @object
	.size	v7, 4
v7:
	.long	143
	.type	V6, @object
	.size	V6, 4
V6:
	.long	142
	.type	v6, @object
	.size	v6, 4
v6:
	.long	141
	.type	V5, @object
	.size	V5, 4
V5:
	.long	140
	.type	v5, @object
	.size	v5, 4
v5:
	.long	139
	.type	V4, @object
	.size	V4, 4
V4:
	.long	138
	.type	v4, @object
	.size	v4, 4
v4:
	.long	137
	.type	V3, @object
	.size	V3, 4
V3:
	.long	136
	.type	v3, @object
	.size	v3, 4
v3:
	.long	135
	.type	V2, @object
	.size	V2, 4
V2:
	.long	134
	.type	v2, @object
	.size	v2, 4
v2:
	.long	133
	.type	V1, @object
	.size	V1, 4
V1:
	.long	132
	.type	v1, @object
	.size	v1, 4
v1:
	.long	131
	.type	V0, @object
	.size	V0, 4
V0:
	.long	130
	.type	v0, @object
	.size	v0, 4
v0:
	.long	129
	.type	F31, @object
	.size	F31, 4
F31:
	.long	128
	.type	f31, @object
	.size	f31, 4
f31:
	.long	127
	.type	F30, @object
	.size	F30, 4
F30:
	.long	126
	.type	f30, @object
	.size	f30, 4
f30:
	.long	125
	.type	F29, @object
	.size	F29, 4
F29:
	.long	124
	.type	f29, @object
	.size	f29, 4
f29:
	.long	123
	.type	F28, @object
	.size	F28, 4
F28:
	.long	122
	.type	f28, @object
	.size	f28, 4
f28:
	.long	121
	.type	F27, @object
	.size	F27, 4
F27:
	.long	120
	.type	f27, @object
	.size	f27, 4
f27:
	.long	119
	.type	F26, @object
	.size	F26, 4
F26:
	.long	118
	.type	f26, @object
	.size	f26, 4
f26:
	.long	117
	.type	F25, @object
	.size	F25, 4
F25:
	.long	116
	.type	f25, @object
	.size	f25, 4
f25:
	.long	115
	.type	F24, @object
	.size	F24, 4
F24:
	.long	114
	.type	f24, @object
	.size	f24, 4
f24:
	.long	113
	.type	F23, @object
	.size	F23, 4
F23:
	.long	112
	.type	f23, @object
	.size	f23, 4
f23:
	.long	111
	.type	F22, @object
	.size	F22, 4
F22:
	.long	110
	.type	f22, @object
	.size	f22, 4
f22:
	.long	109
	.type	F21, @object
	.size	F21, 4
F21:
	.long	108
	.type	f21, @object
	.size	f21, 4
f21:
	.long	107
	.type	F20, @object
	.size	F20, 4
F20:
	.long	106
	.type	f20, @object
	.size	f20, 4
f20:
	.long	105
	.type	F19, @object
	.size	F19, 4
F19:
	.long	104
	.type	f19, @object
	.size	f19, 4
f19:
	.long	103
	.type	F18, @object
	.size	F18, 4
F18:
	.long	102
	.type	f18, @object
	.size	f18, 4
f18:
	.long	101
	.type	F17, @object
	.size	F17, 4
F17:
	.long	100
	.type	f17, @object
	.size	f17, 4
f17:
	.long	99
	.type	F16, @object
	.size	F16, 4
F16:
	.long	98
	.type	f16, @object
	.size	f16, 4
f16:
	.long	97
	.type	F15, @object
	.size	F15, 4
F15:
	.long	96
	.type	f15, @object
	.size	f15, 4
f15:
	.long	95
	.type	F14, @object
	.size	F14, 4
F14:
	.long	94
	.type	f14, @object
	.size	f14, 4
f14:
	.long	93
	.type	F13, @object
	.size	F13, 4
F13:
	.long	92
	.type	f13, @object
	.size	f13, 4
f13:
	.long	91
	.type	F12, @object
	.size	F12, 4
F12:
	.long	90
	.type	f12, @object
	.size	f12, 4
f12:
	.long	89
	.type	F11, @object
	.size	F11, 4
F11:
	.long	88
	.type	f11, @object
	.size	f11, 4
f11:
	.long	87
	.type	F10, @object
	.size	F10, 4
F10:
	.long	86
	.type	f10, @object
	.size	f10, 4
f10:
	.long	85
	.type	F9, @object
	.size	F9, 4
F9:
	.long	84
	.type	f9, @object
	.size	f9, 4
f9:
	.long	83
	.type	F8, @object
	.size	F8, 4
F8:
	.long	82
	.type	f8, @object
	.size	f8, 4
f8:
	.long	81
	.type	F7, @object
	.size	F7, 4
F7:
	.long	80
	.type	f7, @object
	.size	f7, 4
f7:
	.long	79
	.type	F6, @object
	.size	F6, 4
F6:
	.long	78
	.type	f6, @object
	.size	f6, 4
f6:
	.long	77
	.type	F5, @object
	.size	F5, 4
F5:
	.long	76
	.type	f5, @object
	.size	f5, 4
f5:
	.long	75
	.type	F4, @object
	.size	F4, 4
F4:
	.long	74
	.type	f4, @object
	.size	f4, 4
f4:
	.long	73
	.type	F3, @object
	.size	F3, 4
F3:
	.long	72
	.type	f3, @object
	.size	f3, 4
f3:
	.long	71
	.type	F2, @object
	.size	F2, 4
F2:
	.long	70
	.type	f2, @object
	.size	f2, 4
f2:
	.long	69
	.type	F1, @object
	.size	F1, 4
F1:
	.long	68
	.type	f1, @object
	.size	f1, 4
f1:
	.long	67
	.type	F0, @object
	.size	F0, 4
F0:
	.long	66
	.type	f0, @object
	.size	f0, 4
f0:
	.long	65
	.type	R31, @object
	.size	R31, 4
R31:
	.long	64
	.type	r31, @object
	.size	r31, 4
r31:
	.long	63
	.type	R30, @object
	.size	R30, 4
R30:
	.long	62
	.type	r30, @object
	.size	r30, 4
r30:
	.long	61
	.type	R29, @object
	.size	R29, 4
R29:
	.long	60
	.type	r29, @object
	.size	r29, 4
r29:
	.long	59
	.type	R28, @object
	.size	R28, 4
R28:
	.long	58
	.type	r28, @object
	.size	r28, 4
r28:
	.long	57
	.type	R27, @object
	.size	R27, 4
R27:
	.long	56
	.type	r27, @object
	.size	r27, 4
r27:
	.long	55
	.type	R26, @object
	.size	R26, 4
R26:
	.long	54
	.type	r26, @object
	.size	r26, 4
r26:
	.long	53
	.type	R25, @object
	.size	R25, 4
R25:
	.long	52
	.type	r25, @object
	.size	r25, 4
r25:
	.long	51
	.type	R24, @object
	.size	R24, 4
R24:
	.long	50
	.type	r24, @object
	.size	r24, 4
r24:
	.long	49
	.type	R23, @object
	.size	R23, 4
R23:
	.long	48
	.type	r23, @object
	.size	r23, 4
r23:
	.long	47
	.type	R22, @object
	.size	R22, 4
R22:
	.long	46
	.type	r22, @object
	.size	r22, 4
r22:
	.long	45
	.type	R21, @object
	.size	R21, 4
R21:
	.long	44
	.type	r21, @object
	.size	r21, 4
r21:
	.long	43
	.type	R20, @object
	.size	R20, 4
R20:
	.long	42
	.type	r20, @object
	.size	r20, 4
r20:
	.long	41
	.type	R19, @object
	.size	R19, 4
R19:
	.long	40
	.type	r19, @object
	.size	r19, 4
r19:
	.long	39
	.type	R18, @object
	.size	R18, 4
R18:
	.long	38
	.type	r18, @object
	.size	r18, 4
r18:
	.long	37
	.type	R17, @object
	.size	R17, 4
R17:
	.long	36
	.type	r17, @object
	.size	r17, 4
r17:
	.long	35
	.type	R16, @object
	.size	R16, 4
R16:
	.long	34
	.type	r16, @object
	.size	r16, 4
r16:
	.long	33
	.type	R15, @object
	.size	R15, 4
R15:
	.long	32
	.type	r15, @object
	.size	r15, 4
r15:
	.long	31
	.type	R14, @object
	.size	R14, 4
R14:
	.long	30
	.type	r14, @object
	.size	r14, 4
r14:
	.long	29
	.type	R13, @object
	.size	R13, 4
R13:
	.long	28
	.type	r13, @object
	.size	r13, 4
r13:
	.long	27
	.type	R12, @object
	.size	R12, 4
R12:
	.long	26
	.type	r12, @object
	.size	r12, 4
r12:
	.long	25
	.type	R11, @object
	.size	R11, 4
R11:
	.long	24
	.type	r11, @object
	.size	r11, 4
r11:
	.long	23
	.type	R10, @object
	.size	R10, 4
R10:
	.long	22
	.type	r10, @object
	.size	r10, 4
r10:
	.long	21
	.type	R9, @object
	.size	R9, 4
R9:
	.long	20
	.type	r9, @object
	.size	r9, 4
r9:
	.long	19
	.type	R8, @object
	.size	R8, 4
R8:
	.long	18
	.type	r8, @object
	.size	r8, 4
r8:
	.long	17
	.type	R7, @object
	.size	R7, 4
R7:
	.long	16
	.type	r7, @object
	.size	r7, 4
r7:
	.long	15
	.type	R6, @object
	.size	R6, 4
R6:
	.long	14
	.type	r6, @object
	.size	r6, 4
r6:
	.long	13
	.type	R5, @object
	.size	R5, 4
R5:
	.long	12
	.type	r5, @object
	.size	r5, 4
r5:
	.long	11
	.type	R4, @object
	.size	R4, 4
R4:
	.long	10
	.type	r4, @object
	.size	r4, 4
r4:
	.long	9
	.type	R3, @object
	.size	R3, 4
R3:
	.long	8
	.type	r3, @object
	.size	r3, 4
r3:
	.long	7
	.type	R2, @object
	.size	R2, 4
R2:
	.long	6
	.type	r2, @object
	.size	r2, 4
r2:
	.long	5
	.type	R1, @object
	.size	R1, 4
R1:
	.long	4
	.type	r1, @object
	.size	r1, 4
r1:
	.long	3
	.type	R0, @object
	.size	R0, 4
R0:
	.long	2
	.type	r0, @object
	.size	r0, 4
r0:
	.long	1
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
