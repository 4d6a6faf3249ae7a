# Made by ../../regenerate from src/regnames_var.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - regnames_var.c
	.file	"regnames_var.c"
	.machine ppc
	.section	".text"
	.globl bctr
	.section	.sdata.bctr,"aw"
	.align 2
	.type	bctr, @object
	.size	bctr, 4
bctr:
	.long	969
	.globl mtctr
	.section	.sdata.mtctr,"aw"
	.align 2
	.type	mtctr, @object
	.size	mtctr, 4
mtctr:
	.long	968
	.globl cmpw
	.section	.sdata.cmpw,"aw"
	.align 2
	.type	cmpw, @object
	.size	cmpw, 4
cmpw:
	.long	967
	.globl stw
	.section	.sdata.stw,"aw"
	.align 2
	.type	stw, @object
	.size	stw, 4
stw:
	.long	966
	.globl lwz
	.section	.sdata.lwz,"aw"
	.align 2
	.type	lwz, @object
	.size	lwz, 4
lwz:
	.long	965
	.globl sc
	.section	.sdata.sc,"aw"
	.align 2
	.type	sc, @object
	.size	sc, 4
sc:
	.long	964
	.globl mr
	.section	.sdata.mr,"aw"
	.align 2
	.type	mr, @object
	.size	mr, 4
mr:
	.long	963
	.globl add
	.section	.sdata.add,"aw"
	.align 2
	.type	add, @object
	.size	add, 4
add:
	.long	962
	.globl nop
	.section	.sdata.nop,"aw"
	.align 2
	.type	nop, @object
	.size	nop, 4
nop:
	.long	961
	.globl lis
	.section	.sdata.lis,"aw"
	.align 2
	.type	lis, @object
	.size	lis, 4
lis:
	.long	960
	.globl li
	.section	.sdata.li,"aw"
	.align 2
	.type	li, @object
	.size	li, 4
li:
	.long	959
	.globl blr
	.section	.sdata.blr,"aw"
	.align 2
	.type	blr, @object
	.size	blr, 4
blr:
	.long	958
	.globl bl
	.section	.sdata.bl,"aw"
	.align 2
	.type	bl, @object
	.size	bl, 4
bl:
	.long	957
	.globl b
	.section	.sdata.b,"aw"
	.align 2
	.type	b, @object
	.size	b, 4
b:
	.long	956
	.globl popsection
	.section	.sdata.popsection,"aw"
	.align 2
	.type	popsection, @object
	.size	popsection, 4
popsection:
	.long	955
	.globl pushsection
	.section	.sdata.pushsection,"aw"
	.align 2
	.type	pushsection, @object
	.size	pushsection, 4
pushsection:
	.long	954
	.globl local
	.section	.sdata.local,"aw"
	.align 2
	.type	local, @object
	.size	local, 4
local:
	.long	953
	.globl internal
	.section	.sdata.internal,"aw"
	.align 2
	.type	internal, @object
	.size	internal, 4
internal:
	.long	952
	.globl protected
	.section	.sdata.protected,"aw"
	.align 2
	.type	protected, @object
	.size	protected, 4
protected:
	.long	951
	.globl hidden
	.section	.sdata.hidden,"aw"
	.align 2
	.type	hidden, @object
	.size	hidden, 4
hidden:
	.long	950
	.globl irpc
	.section	.sdata.irpc,"aw"
	.align 2
	.type	irpc, @object
	.size	irpc, 4
irpc:
	.long	949
	.globl irp
	.section	.sdata.irp,"aw"
	.align 2
	.type	irp, @object
	.size	irp, 4
irp:
	.long	948
	.globl endr
	.section	.sdata.endr,"aw"
	.align 2
	.type	endr, @object
	.size	endr, 4
endr:
	.long	947
	.globl rept
	.section	.sdata.rept,"aw"
	.align 2
	.type	rept, @object
	.size	rept, 4
rept:
	.long	946
	.globl val
	.section	.sdata.val,"aw"
	.align 2
	.type	val, @object
	.size	val, 4
val:
	.long	945
	.globl title
	.section	.sdata.title,"aw"
	.align 2
	.type	title, @object
	.size	title, 4
title:
	.long	944
	.globl tag
	.section	.sdata.tag,"aw"
	.align 2
	.type	tag, @object
	.size	tag, 4
tag:
	.long	943
	.globl string
	.section	.sdata.string,"aw"
	.align 2
	.type	string, @object
	.size	string, 4
string:
	.long	942
	.globl stabs
	.section	.sdata.stabs,"aw"
	.align 2
	.type	stabs, @object
	.size	stabs, 4
stabs:
	.long	941
	.globl stabn
	.section	.sdata.stabn,"aw"
	.align 2
	.type	stabn, @object
	.size	stabn, 4
stabn:
	.long	940
	.globl stabd
	.section	.sdata.stabd,"aw"
	.align 2
	.type	stabd, @object
	.size	stabd, 4
stabd:
	.long	939
	.globl skip
	.section	.sdata.skip,"aw"
	.align 2
	.type	skip, @object
	.size	skip, 4
skip:
	.long	938
	.globl single
	.section	.sdata.single,"aw"
	.align 2
	.type	single, @object
	.size	single, 4
single:
	.long	937
	.globl scl
	.section	.sdata.scl,"aw"
	.align 2
	.type	scl, @object
	.size	scl, 4
scl:
	.long	936
	.globl sbttl
	.section	.sdata.sbttl,"aw"
	.align 2
	.type	sbttl, @object
	.size	sbttl, 4
sbttl:
	.long	935
	.globl p2alignl
	.section	.sdata.p2alignl,"aw"
	.align 2
	.type	p2alignl, @object
	.size	p2alignl, 4
p2alignl:
	.long	934
	.globl p2alignw
	.section	.sdata.p2alignw,"aw"
	.align 2
	.type	p2alignw, @object
	.size	p2alignw, 4
p2alignw:
	.long	933
	.globl p2align
	.section	.sdata.p2align,"aw"
	.align 2
	.type	p2align, @object
	.size	p2align, 4
p2align:
	.long	932
	.globl psize
	.section	.sdata.psize,"aw"
	.align 2
	.type	psize, @object
	.size	psize, 4
psize:
	.long	931
	.globl nolist
	.section	.sdata.nolist,"aw"
	.align 2
	.type	nolist, @object
	.size	nolist, 4
nolist:
	.long	930
	.globl ln
	.section	.sdata.ln,"aw"
	.align 2
	.type	ln, @object
	.size	ln, 4
ln:
	.long	929
	.globl list
	.section	.sdata.list,"aw"
	.align 2
	.type	list, @object
	.size	list, 4
list:
	.long	928
	.globl lflags
	.section	.sdata.lflags,"aw"
	.align 2
	.type	lflags, @object
	.size	lflags, 4
lflags:
	.long	927
	.globl lcomm
	.section	.sdata.lcomm,"aw"
	.align 2
	.type	lcomm, @object
	.size	lcomm, 4
lcomm:
	.long	926
	.globl ident
	.section	.sdata.ident,"aw"
	.align 2
	.type	ident, @object
	.size	ident, 4
ident:
	.long	925
	.globl hword
	.section	.sdata.hword,"aw"
	.align 2
	.type	hword, @object
	.size	hword, 4
hword:
	.long	924
	.globl endef
	.section	.sdata.endef,"aw"
	.align 2
	.type	endef, @object
	.size	endef, 4
endef:
	.long	923
	.globl eject
	.section	.sdata.eject,"aw"
	.align 2
	.type	eject, @object
	.size	eject, 4
eject:
	.long	922
	.globl dim
	.section	.sdata.dim,"aw"
	.align 2
	.type	dim, @object
	.size	dim, 4
dim:
	.long	921
	.globl desc
	.section	.sdata.desc,"aw"
	.align 2
	.type	desc, @object
	.size	desc, 4
desc:
	.long	920
	.globl def
	.section	.sdata.def,"aw"
	.align 2
	.type	def, @object
	.size	def, 4
def:
	.long	919
	.globl comm
	.section	.sdata.comm,"aw"
	.align 2
	.type	comm, @object
	.size	comm, 4
comm:
	.long	918
	.globl balignl
	.section	.sdata.balignl,"aw"
	.align 2
	.type	balignl, @object
	.size	balignl, 4
balignl:
	.long	917
	.globl balignw
	.section	.sdata.balignw,"aw"
	.align 2
	.type	balignw, @object
	.size	balignw, 4
balignw:
	.long	916
	.globl balign
	.section	.sdata.balign,"aw"
	.align 2
	.type	balign, @object
	.size	balign, 4
balign:
	.long	915
	.globl abort
	.section	.sdata.abort,"aw"
	.align 2
	.type	abort, @object
	.size	abort, 4
abort:
	.long	914
	.globl addrsig_sym
	.section	.sdata.addrsig_sym,"aw"
	.align 2
	.type	addrsig_sym, @object
	.size	addrsig_sym, 4
addrsig_sym:
	.long	913
	.globl addrsig
	.section	.sdata.addrsig,"aw"
	.align 2
	.type	addrsig, @object
	.size	addrsig, 4
addrsig:
	.long	912
	.globl gnu_attribute
	.section	.sdata.gnu_attribute,"aw"
	.align 2
	.type	gnu_attribute, @object
	.size	gnu_attribute, 4
gnu_attribute:
	.long	911
	.globl machine
	.section	.sdata.machine,"aw"
	.align 2
	.type	machine, @object
	.size	machine, 4
machine:
	.long	910
	.globl zero
	.section	.sdata.zero,"aw"
	.align 2
	.type	zero, @object
	.size	zero, 4
zero:
	.long	909
	.globl word
	.section	.sdata.word,"aw"
	.align 2
	.type	word, @object
	.size	word, 4
word:
	.long	908
	.globl type
	.section	.sdata.type,"aw"
	.align 2
	.type	type, @object
	.size	type, 4
type:
	.long	907
	.globl size
	.section	.sdata.size,"aw"
	.align 2
	.type	size, @object
	.size	size, 4
size:
	.long	906
	.globl line
	.section	.sdata.line,"aw"
	.align 2
	.type	line, @object
	.size	line, 4
line:
	.long	905
	.globl function
	.section	.sdata.function,"aw"
	.align 2
	.type	function, @object
	.size	function, 4
function:
	.long	904
	.globl file
	.section	.sdata.file,"aw"
	.align 2
	.type	file, @object
	.size	file, 4
file:
	.long	903
	.globl option
	.section	.sdata.option,"aw"
	.align 2
	.type	option, @object
	.size	option, 4
option:
	.long	902
	.globl error
	.section	.sdata.error,"aw"
	.align 2
	.type	error, @object
	.size	error, 4
error:
	.long	901
	.globl endian
	.section	.sdata.endian,"aw"
	.align 2
	.type	endian, @object
	.size	endian, 4
endian:
	.long	900
	.globl end
	.section	.sdata.end,"aw"
	.align 2
	.type	end, @object
	.size	end, 4
end:
	.long	899
	.globl include
	.section	.sdata.include,"aw"
	.align 2
	.type	include, @object
	.size	include, 4
include:
	.long	898
	.globl force_active
	.section	.sdata.force_active,"aw"
	.align 2
	.type	force_active, @object
	.size	force_active, 4
force_active:
	.long	897
	.globl weak
	.section	.sdata.weak,"aw"
	.align 2
	.type	weak, @object
	.size	weak, 4
weak:
	.long	896
	.globl public
	.section	.sdata.public,"aw"
	.align 2
	.type	public, @object
	.size	public, 4
public:
	.long	895
	.globl import
	.section	.sdata.import,"aw"
	.align 2
	.type	import, @object
	.size	import, 4
import:
	.long	894
	.globl export
	.section	.sdata.export,"aw"
	.align 2
	.type	export, @object
	.size	export, 4
export:
	.long	893
	.globl globl
	.section	.sdata.globl,"aw"
	.align 2
	.type	globl, @object
	.size	globl, 4
globl:
	.long	892
	.globl global
	.section	.sdata.global,"aw"
	.align 2
	.type	global, @object
	.size	global, 4
global:
	.long	891
	.globl offset
	.section	.sdata.offset,"aw"
	.align 2
	.type	offset, @object
	.size	offset, 4
offset:
	.long	890
	.globl org
	.section	.sdata.org,"aw"
	.align 2
	.type	org, @object
	.size	org, 4
org:
	.long	889
	.globl align
	.section	.sdata.align,"aw"
	.align 2
	.type	align, @object
	.size	align, 4
align:
	.long	888
	.globl asciz
	.section	.sdata.asciz,"aw"
	.align 2
	.type	asciz, @object
	.size	asciz, 4
asciz:
	.long	887
	.globl ascii
	.section	.sdata.ascii,"aw"
	.align 2
	.type	ascii, @object
	.size	ascii, 4
ascii:
	.long	886
	.globl fill
	.section	.sdata.fill,"aw"
	.align 2
	.type	fill, @object
	.size	fill, 4
fill:
	.long	885
	.globl space
	.section	.sdata.space,"aw"
	.align 2
	.type	space, @object
	.size	space, 4
space:
	.long	884
	.globl byte
	.section	.sdata.byte,"aw"
	.align 2
	.type	byte, @object
	.size	byte, 4
byte:
	.long	883
	.globl textequ
	.section	.sdata.textequ,"aw"
	.align 2
	.type	textequ, @object
	.size	textequ, 4
textequ:
	.long	882
	.globl set
	.section	.sdata.set,"aw"
	.align 2
	.type	set, @object
	.size	set, 4
set:
	.long	881
	.globl equ
	.section	.sdata.equ,"aw"
	.align 2
	.type	equ, @object
	.size	equ, 4
equ:
	.long	880
	.globl previous
	.section	.sdata.previous,"aw"
	.align 2
	.type	previous, @object
	.size	previous, 4
previous:
	.long	879
	.globl debug
	.section	.sdata.debug,"aw"
	.align 2
	.type	debug, @object
	.size	debug, 4
debug:
	.long	878
	.globl sbss2
	.section	.sdata.sbss2,"aw"
	.align 2
	.type	sbss2, @object
	.size	sbss2, 4
sbss2:
	.long	877
	.globl sbss
	.section	.sdata.sbss,"aw"
	.align 2
	.type	sbss, @object
	.size	sbss, 4
sbss:
	.long	876
	.globl sdata2
	.section	.sdata.sdata2,"aw"
	.align 2
	.type	sdata2, @object
	.size	sdata2, 4
sdata2:
	.long	875
	.globl sdata
	.section	.sdata.sdata,"aw"
	.align 2
	.type	sdata, @object
	.size	sdata, 4
sdata:
	.long	874
	.globl bss
	.section	.sdata.bss,"aw"
	.align 2
	.type	bss, @object
	.size	bss, 4
bss:
	.long	873
	.globl rodata
	.section	.sdata.rodata,"aw"
	.align 2
	.type	rodata, @object
	.size	rodata, 4
rodata:
	.long	872
	.globl data
	.section	.sdata.data,"aw"
	.align 2
	.type	data, @object
	.size	data, 4
data:
	.long	871
	.globl text
	.section	.sdata.text,"aw"
	.align 2
	.type	text, @object
	.size	text, 4
text:
	.long	870
	.globl section
	.section	.sdata.section,"aw"
	.align 2
	.type	section, @object
	.size	section, 4
section:
	.long	869
	.globl endm
	.section	.sdata.endm,"aw"
	.align 2
	.type	endm, @object
	.size	endm, 4
endm:
	.long	868
	.globl macro
	.section	.sdata.macro,"aw"
	.align 2
	.type	macro, @object
	.size	macro, 4
macro:
	.long	867
	.globl dcr224
	.section	.sdata.dcr224,"aw"
	.align 2
	.type	dcr224, @object
	.size	dcr224, 4
dcr224:
	.long	866
	.globl DMASR
	.section	.sdata.DMASR,"aw"
	.align 2
	.type	DMASR, @object
	.size	DMASR, 4
DMASR:
	.long	865
	.globl dmasr
	.section	.sdata.dmasr,"aw"
	.align 2
	.type	dmasr, @object
	.size	dmasr, 4
dmasr:
	.long	864
	.globl dcr220
	.section	.sdata.dcr220,"aw"
	.align 2
	.type	dcr220, @object
	.size	dcr220, 4
dcr220:
	.long	863
	.globl DMACC3
	.section	.sdata.DMACC3,"aw"
	.align 2
	.type	DMACC3, @object
	.size	DMACC3, 4
DMACC3:
	.long	862
	.globl dmacc3
	.section	.sdata.dmacc3,"aw"
	.align 2
	.type	dmacc3, @object
	.size	dmacc3, 4
dmacc3:
	.long	861
	.globl dcr219
	.section	.sdata.dcr219,"aw"
	.align 2
	.type	dcr219, @object
	.size	dcr219, 4
dcr219:
	.long	860
	.globl DMASA3
	.section	.sdata.DMASA3,"aw"
	.align 2
	.type	DMASA3, @object
	.size	DMASA3, 4
DMASA3:
	.long	859
	.globl dmasa3
	.section	.sdata.dmasa3,"aw"
	.align 2
	.type	dmasa3, @object
	.size	dmasa3, 4
dmasa3:
	.long	858
	.globl dcr218
	.section	.sdata.dcr218,"aw"
	.align 2
	.type	dcr218, @object
	.size	dcr218, 4
dcr218:
	.long	857
	.globl DMADA3
	.section	.sdata.DMADA3,"aw"
	.align 2
	.type	DMADA3, @object
	.size	DMADA3, 4
DMADA3:
	.long	856
	.globl dmada3
	.section	.sdata.dmada3,"aw"
	.align 2
	.type	dmada3, @object
	.size	dmada3, 4
dmada3:
	.long	855
	.globl dcr217
	.section	.sdata.dcr217,"aw"
	.align 2
	.type	dcr217, @object
	.size	dcr217, 4
dcr217:
	.long	854
	.globl DMACT3
	.section	.sdata.DMACT3,"aw"
	.align 2
	.type	DMACT3, @object
	.size	DMACT3, 4
DMACT3:
	.long	853
	.globl dmact3
	.section	.sdata.dmact3,"aw"
	.align 2
	.type	dmact3, @object
	.size	dmact3, 4
dmact3:
	.long	852
	.globl dcr216
	.section	.sdata.dcr216,"aw"
	.align 2
	.type	dcr216, @object
	.size	dcr216, 4
dcr216:
	.long	851
	.globl DMACR3
	.section	.sdata.DMACR3,"aw"
	.align 2
	.type	DMACR3, @object
	.size	DMACR3, 4
DMACR3:
	.long	850
	.globl dmacr3
	.section	.sdata.dmacr3,"aw"
	.align 2
	.type	dmacr3, @object
	.size	dmacr3, 4
dmacr3:
	.long	849
	.globl dcr212
	.section	.sdata.dcr212,"aw"
	.align 2
	.type	dcr212, @object
	.size	dcr212, 4
dcr212:
	.long	848
	.globl DMACC2
	.section	.sdata.DMACC2,"aw"
	.align 2
	.type	DMACC2, @object
	.size	DMACC2, 4
DMACC2:
	.long	847
	.globl dmacc2
	.section	.sdata.dmacc2,"aw"
	.align 2
	.type	dmacc2, @object
	.size	dmacc2, 4
dmacc2:
	.long	846
	.globl dcr211
	.section	.sdata.dcr211,"aw"
	.align 2
	.type	dcr211, @object
	.size	dcr211, 4
dcr211:
	.long	845
	.globl DMASA2
	.section	.sdata.DMASA2,"aw"
	.align 2
	.type	DMASA2, @object
	.size	DMASA2, 4
DMASA2:
	.long	844
	.globl dmasa2
	.section	.sdata.dmasa2,"aw"
	.align 2
	.type	dmasa2, @object
	.size	dmasa2, 4
dmasa2:
	.long	843
	.globl dcr210
	.section	.sdata.dcr210,"aw"
	.align 2
	.type	dcr210, @object
	.size	dcr210, 4
dcr210:
	.long	842
	.globl DMADA2
	.section	.sdata.DMADA2,"aw"
	.align 2
	.type	DMADA2, @object
	.size	DMADA2, 4
DMADA2:
	.long	841
	.globl dmada2
	.section	.sdata.dmada2,"aw"
	.align 2
	.type	dmada2, @object
	.size	dmada2, 4
dmada2:
	.long	840
	.globl dcr209
	.section	.sdata.dcr209,"aw"
	.align 2
	.type	dcr209, @object
	.size	dcr209, 4
dcr209:
	.long	839
	.globl DMACT2
	.section	.sdata.DMACT2,"aw"
	.align 2
	.type	DMACT2, @object
	.size	DMACT2, 4
DMACT2:
	.long	838
	.globl dmact2
	.section	.sdata.dmact2,"aw"
	.align 2
	.type	dmact2, @object
	.size	dmact2, 4
dmact2:
	.long	837
	.globl dcr208
	.section	.sdata.dcr208,"aw"
	.align 2
	.type	dcr208, @object
	.size	dcr208, 4
dcr208:
	.long	836
	.globl DMACR2
	.section	.sdata.DMACR2,"aw"
	.align 2
	.type	DMACR2, @object
	.size	DMACR2, 4
DMACR2:
	.long	835
	.globl dmacr2
	.section	.sdata.dmacr2,"aw"
	.align 2
	.type	dmacr2, @object
	.size	dmacr2, 4
dmacr2:
	.long	834
	.globl dcr204
	.section	.sdata.dcr204,"aw"
	.align 2
	.type	dcr204, @object
	.size	dcr204, 4
dcr204:
	.long	833
	.globl DMACC1
	.section	.sdata.DMACC1,"aw"
	.align 2
	.type	DMACC1, @object
	.size	DMACC1, 4
DMACC1:
	.long	832
	.globl dmacc1
	.section	.sdata.dmacc1,"aw"
	.align 2
	.type	dmacc1, @object
	.size	dmacc1, 4
dmacc1:
	.long	831
	.globl dcr203
	.section	.sdata.dcr203,"aw"
	.align 2
	.type	dcr203, @object
	.size	dcr203, 4
dcr203:
	.long	830
	.globl DMASA1
	.section	.sdata.DMASA1,"aw"
	.align 2
	.type	DMASA1, @object
	.size	DMASA1, 4
DMASA1:
	.long	829
	.globl dmasa1
	.section	.sdata.dmasa1,"aw"
	.align 2
	.type	dmasa1, @object
	.size	dmasa1, 4
dmasa1:
	.long	828
	.globl dcr202
	.section	.sdata.dcr202,"aw"
	.align 2
	.type	dcr202, @object
	.size	dcr202, 4
dcr202:
	.long	827
	.globl DMADA1
	.section	.sdata.DMADA1,"aw"
	.align 2
	.type	DMADA1, @object
	.size	DMADA1, 4
DMADA1:
	.long	826
	.globl dmada1
	.section	.sdata.dmada1,"aw"
	.align 2
	.type	dmada1, @object
	.size	dmada1, 4
dmada1:
	.long	825
	.globl dcr201
	.section	.sdata.dcr201,"aw"
	.align 2
	.type	dcr201, @object
	.size	dcr201, 4
dcr201:
	.long	824
	.globl DMACT1
	.section	.sdata.DMACT1,"aw"
	.align 2
	.type	DMACT1, @object
	.size	DMACT1, 4
DMACT1:
	.long	823
	.globl dmact1
	.section	.sdata.dmact1,"aw"
	.align 2
	.type	dmact1, @object
	.size	dmact1, 4
dmact1:
	.long	822
	.globl dcr200
	.section	.sdata.dcr200,"aw"
	.align 2
	.type	dcr200, @object
	.size	dcr200, 4
dcr200:
	.long	821
	.globl DMACR1
	.section	.sdata.DMACR1,"aw"
	.align 2
	.type	DMACR1, @object
	.size	DMACR1, 4
DMACR1:
	.long	820
	.globl dmacr1
	.section	.sdata.dmacr1,"aw"
	.align 2
	.type	dmacr1, @object
	.size	dmacr1, 4
dmacr1:
	.long	819
	.globl dcr196
	.section	.sdata.dcr196,"aw"
	.align 2
	.type	dcr196, @object
	.size	dcr196, 4
dcr196:
	.long	818
	.globl DMACC0
	.section	.sdata.DMACC0,"aw"
	.align 2
	.type	DMACC0, @object
	.size	DMACC0, 4
DMACC0:
	.long	817
	.globl dmacc0
	.section	.sdata.dmacc0,"aw"
	.align 2
	.type	dmacc0, @object
	.size	dmacc0, 4
dmacc0:
	.long	816
	.globl dcr195
	.section	.sdata.dcr195,"aw"
	.align 2
	.type	dcr195, @object
	.size	dcr195, 4
dcr195:
	.long	815
	.globl DMASA0
	.section	.sdata.DMASA0,"aw"
	.align 2
	.type	DMASA0, @object
	.size	DMASA0, 4
DMASA0:
	.long	814
	.globl dmasa0
	.section	.sdata.dmasa0,"aw"
	.align 2
	.type	dmasa0, @object
	.size	dmasa0, 4
dmasa0:
	.long	813
	.globl dcr194
	.section	.sdata.dcr194,"aw"
	.align 2
	.type	dcr194, @object
	.size	dcr194, 4
dcr194:
	.long	812
	.globl DMADA0
	.section	.sdata.DMADA0,"aw"
	.align 2
	.type	DMADA0, @object
	.size	DMADA0, 4
DMADA0:
	.long	811
	.globl dmada0
	.section	.sdata.dmada0,"aw"
	.align 2
	.type	dmada0, @object
	.size	dmada0, 4
dmada0:
	.long	810
	.globl dcr193
	.section	.sdata.dcr193,"aw"
	.align 2
	.type	dcr193, @object
	.size	dcr193, 4
dcr193:
	.long	809
	.globl DMACT0
	.section	.sdata.DMACT0,"aw"
	.align 2
	.type	DMACT0, @object
	.size	DMACT0, 4
DMACT0:
	.long	808
	.globl dmact0
	.section	.sdata.dmact0,"aw"
	.align 2
	.type	dmact0, @object
	.size	dmact0, 4
dmact0:
	.long	807
	.globl dcr192
	.section	.sdata.dcr192,"aw"
	.align 2
	.type	dcr192, @object
	.size	dcr192, 4
dcr192:
	.long	806
	.globl DMACR0
	.section	.sdata.DMACR0,"aw"
	.align 2
	.type	DMACR0, @object
	.size	DMACR0, 4
DMACR0:
	.long	805
	.globl dmacr0
	.section	.sdata.dmacr0,"aw"
	.align 2
	.type	dmacr0, @object
	.size	dmacr0, 4
dmacr0:
	.long	804
	.globl dcr161
	.section	.sdata.dcr161,"aw"
	.align 2
	.type	dcr161, @object
	.size	dcr161, 4
dcr161:
	.long	803
	.globl PMCR0
	.section	.sdata.PMCR0,"aw"
	.align 2
	.type	PMCR0, @object
	.size	PMCR0, 4
PMCR0:
	.long	802
	.globl pmcr0
	.section	.sdata.pmcr0,"aw"
	.align 2
	.type	pmcr0, @object
	.size	pmcr0, 4
pmcr0:
	.long	801
	.globl dcr160
	.section	.sdata.dcr160,"aw"
	.align 2
	.type	dcr160, @object
	.size	dcr160, 4
dcr160:
	.long	800
	.globl IOCR
	.section	.sdata.IOCR,"aw"
	.align 2
	.type	IOCR, @object
	.size	IOCR, 4
IOCR:
	.long	799
	.globl iocr
	.section	.sdata.iocr,"aw"
	.align 2
	.type	iocr, @object
	.size	iocr, 4
iocr:
	.long	798
	.globl BESR0
	.section	.sdata.BESR0,"aw"
	.align 2
	.type	BESR0, @object
	.size	BESR0, 4
BESR0:
	.long	797
	.globl besr0
	.section	.sdata.besr0,"aw"
	.align 2
	.type	besr0, @object
	.size	besr0, 4
besr0:
	.long	796
	.globl dcr145
	.section	.sdata.dcr145,"aw"
	.align 2
	.type	dcr145, @object
	.size	dcr145, 4
dcr145:
	.long	795
	.globl BESR
	.section	.sdata.BESR,"aw"
	.align 2
	.type	BESR, @object
	.size	BESR, 4
BESR:
	.long	794
	.globl besr
	.section	.sdata.besr,"aw"
	.align 2
	.type	besr, @object
	.size	besr, 4
besr:
	.long	793
	.globl dcr144
	.section	.sdata.dcr144,"aw"
	.align 2
	.type	dcr144, @object
	.size	dcr144, 4
dcr144:
	.long	792
	.globl BEAR
	.section	.sdata.BEAR,"aw"
	.align 2
	.type	BEAR, @object
	.size	BEAR, 4
BEAR:
	.long	791
	.globl bear
	.section	.sdata.bear,"aw"
	.align 2
	.type	bear, @object
	.size	bear, 4
bear:
	.long	790
	.globl BRCR7
	.section	.sdata.BRCR7,"aw"
	.align 2
	.type	BRCR7, @object
	.size	BRCR7, 4
BRCR7:
	.long	789
	.globl brcr7
	.section	.sdata.brcr7,"aw"
	.align 2
	.type	brcr7, @object
	.size	brcr7, 4
brcr7:
	.long	788
	.globl dcr135
	.section	.sdata.dcr135,"aw"
	.align 2
	.type	dcr135, @object
	.size	dcr135, 4
dcr135:
	.long	787
	.globl BR7
	.section	.sdata.BR7,"aw"
	.align 2
	.type	BR7, @object
	.size	BR7, 4
BR7:
	.long	786
	.globl br7
	.section	.sdata.br7,"aw"
	.align 2
	.type	br7, @object
	.size	br7, 4
br7:
	.long	785
	.globl BRCR6
	.section	.sdata.BRCR6,"aw"
	.align 2
	.type	BRCR6, @object
	.size	BRCR6, 4
BRCR6:
	.long	784
	.globl brcr6
	.section	.sdata.brcr6,"aw"
	.align 2
	.type	brcr6, @object
	.size	brcr6, 4
brcr6:
	.long	783
	.globl dcr134
	.section	.sdata.dcr134,"aw"
	.align 2
	.type	dcr134, @object
	.size	dcr134, 4
dcr134:
	.long	782
	.globl BR6
	.section	.sdata.BR6,"aw"
	.align 2
	.type	BR6, @object
	.size	BR6, 4
BR6:
	.long	781
	.globl br6
	.section	.sdata.br6,"aw"
	.align 2
	.type	br6, @object
	.size	br6, 4
br6:
	.long	780
	.globl BRCR5
	.section	.sdata.BRCR5,"aw"
	.align 2
	.type	BRCR5, @object
	.size	BRCR5, 4
BRCR5:
	.long	779
	.globl brcr5
	.section	.sdata.brcr5,"aw"
	.align 2
	.type	brcr5, @object
	.size	brcr5, 4
brcr5:
	.long	778
	.globl dcr133
	.section	.sdata.dcr133,"aw"
	.align 2
	.type	dcr133, @object
	.size	dcr133, 4
dcr133:
	.long	777
	.globl BR5
	.section	.sdata.BR5,"aw"
	.align 2
	.type	BR5, @object
	.size	BR5, 4
BR5:
	.long	776
	.globl br5
	.section	.sdata.br5,"aw"
	.align 2
	.type	br5, @object
	.size	br5, 4
br5:
	.long	775
	.globl BRCR4
	.section	.sdata.BRCR4,"aw"
	.align 2
	.type	BRCR4, @object
	.size	BRCR4, 4
BRCR4:
	.long	774
	.globl brcr4
	.section	.sdata.brcr4,"aw"
	.align 2
	.type	brcr4, @object
	.size	brcr4, 4
brcr4:
	.long	773
	.globl dcr132
	.section	.sdata.dcr132,"aw"
	.align 2
	.type	dcr132, @object
	.size	dcr132, 4
dcr132:
	.long	772
	.globl BR4
	.section	.sdata.BR4,"aw"
	.align 2
	.type	BR4, @object
	.size	BR4, 4
BR4:
	.long	771
	.globl br4
	.section	.sdata.br4,"aw"
	.align 2
	.type	br4, @object
	.size	br4, 4
br4:
	.long	770
	.globl BRCR3
	.section	.sdata.BRCR3,"aw"
	.align 2
	.type	BRCR3, @object
	.size	BRCR3, 4
BRCR3:
	.long	769
	.globl brcr3
	.section	.sdata.brcr3,"aw"
	.align 2
	.type	brcr3, @object
	.size	brcr3, 4
brcr3:
	.long	768
	.globl dcr131
	.section	.sdata.dcr131,"aw"
	.align 2
	.type	dcr131, @object
	.size	dcr131, 4
dcr131:
	.long	767
	.globl BR3
	.section	.sdata.BR3,"aw"
	.align 2
	.type	BR3, @object
	.size	BR3, 4
BR3:
	.long	766
	.globl br3
	.section	.sdata.br3,"aw"
	.align 2
	.type	br3, @object
	.size	br3, 4
br3:
	.long	765
	.globl BRCR2
	.section	.sdata.BRCR2,"aw"
	.align 2
	.type	BRCR2, @object
	.size	BRCR2, 4
BRCR2:
	.long	764
	.globl brcr2
	.section	.sdata.brcr2,"aw"
	.align 2
	.type	brcr2, @object
	.size	brcr2, 4
brcr2:
	.long	763
	.globl dcr130
	.section	.sdata.dcr130,"aw"
	.align 2
	.type	dcr130, @object
	.size	dcr130, 4
dcr130:
	.long	762
	.globl BR2
	.section	.sdata.BR2,"aw"
	.align 2
	.type	BR2, @object
	.size	BR2, 4
BR2:
	.long	761
	.globl br2
	.section	.sdata.br2,"aw"
	.align 2
	.type	br2, @object
	.size	br2, 4
br2:
	.long	760
	.globl BRCR1
	.section	.sdata.BRCR1,"aw"
	.align 2
	.type	BRCR1, @object
	.size	BRCR1, 4
BRCR1:
	.long	759
	.globl brcr1
	.section	.sdata.brcr1,"aw"
	.align 2
	.type	brcr1, @object
	.size	brcr1, 4
brcr1:
	.long	758
	.globl dcr129
	.section	.sdata.dcr129,"aw"
	.align 2
	.type	dcr129, @object
	.size	dcr129, 4
dcr129:
	.long	757
	.globl BR1
	.section	.sdata.BR1,"aw"
	.align 2
	.type	BR1, @object
	.size	BR1, 4
BR1:
	.long	756
	.globl br1
	.section	.sdata.br1,"aw"
	.align 2
	.type	br1, @object
	.size	br1, 4
br1:
	.long	755
	.globl BRCR0
	.section	.sdata.BRCR0,"aw"
	.align 2
	.type	BRCR0, @object
	.size	BRCR0, 4
BRCR0:
	.long	754
	.globl brcr0
	.section	.sdata.brcr0,"aw"
	.align 2
	.type	brcr0, @object
	.size	brcr0, 4
brcr0:
	.long	753
	.globl dcr128
	.section	.sdata.dcr128,"aw"
	.align 2
	.type	dcr128, @object
	.size	dcr128, 4
dcr128:
	.long	752
	.globl BR0
	.section	.sdata.BR0,"aw"
	.align 2
	.type	BR0, @object
	.size	BR0, 4
BR0:
	.long	751
	.globl br0
	.section	.sdata.br0,"aw"
	.align 2
	.type	br0, @object
	.size	br0, 4
br0:
	.long	750
	.globl dcr119
	.section	.sdata.dcr119,"aw"
	.align 2
	.type	dcr119, @object
	.size	dcr119, 4
dcr119:
	.long	749
	.globl BRH7
	.section	.sdata.BRH7,"aw"
	.align 2
	.type	BRH7, @object
	.size	BRH7, 4
BRH7:
	.long	748
	.globl brh7
	.section	.sdata.brh7,"aw"
	.align 2
	.type	brh7, @object
	.size	brh7, 4
brh7:
	.long	747
	.globl dcr118
	.section	.sdata.dcr118,"aw"
	.align 2
	.type	dcr118, @object
	.size	dcr118, 4
dcr118:
	.long	746
	.globl BRH6
	.section	.sdata.BRH6,"aw"
	.align 2
	.type	BRH6, @object
	.size	BRH6, 4
BRH6:
	.long	745
	.globl brh6
	.section	.sdata.brh6,"aw"
	.align 2
	.type	brh6, @object
	.size	brh6, 4
brh6:
	.long	744
	.globl dcr117
	.section	.sdata.dcr117,"aw"
	.align 2
	.type	dcr117, @object
	.size	dcr117, 4
dcr117:
	.long	743
	.globl BRH5
	.section	.sdata.BRH5,"aw"
	.align 2
	.type	BRH5, @object
	.size	BRH5, 4
BRH5:
	.long	742
	.globl brh5
	.section	.sdata.brh5,"aw"
	.align 2
	.type	brh5, @object
	.size	brh5, 4
brh5:
	.long	741
	.globl dcr116
	.section	.sdata.dcr116,"aw"
	.align 2
	.type	dcr116, @object
	.size	dcr116, 4
dcr116:
	.long	740
	.globl BRH4
	.section	.sdata.BRH4,"aw"
	.align 2
	.type	BRH4, @object
	.size	BRH4, 4
BRH4:
	.long	739
	.globl brh4
	.section	.sdata.brh4,"aw"
	.align 2
	.type	brh4, @object
	.size	brh4, 4
brh4:
	.long	738
	.globl dcr115
	.section	.sdata.dcr115,"aw"
	.align 2
	.type	dcr115, @object
	.size	dcr115, 4
dcr115:
	.long	737
	.globl BRH3
	.section	.sdata.BRH3,"aw"
	.align 2
	.type	BRH3, @object
	.size	BRH3, 4
BRH3:
	.long	736
	.globl brh3
	.section	.sdata.brh3,"aw"
	.align 2
	.type	brh3, @object
	.size	brh3, 4
brh3:
	.long	735
	.globl dcr114
	.section	.sdata.dcr114,"aw"
	.align 2
	.type	dcr114, @object
	.size	dcr114, 4
dcr114:
	.long	734
	.globl BRH2
	.section	.sdata.BRH2,"aw"
	.align 2
	.type	BRH2, @object
	.size	BRH2, 4
BRH2:
	.long	733
	.globl brh2
	.section	.sdata.brh2,"aw"
	.align 2
	.type	brh2, @object
	.size	brh2, 4
brh2:
	.long	732
	.globl dcr113
	.section	.sdata.dcr113,"aw"
	.align 2
	.type	dcr113, @object
	.size	dcr113, 4
dcr113:
	.long	731
	.globl BRH1
	.section	.sdata.BRH1,"aw"
	.align 2
	.type	BRH1, @object
	.size	BRH1, 4
BRH1:
	.long	730
	.globl brh1
	.section	.sdata.brh1,"aw"
	.align 2
	.type	brh1, @object
	.size	brh1, 4
brh1:
	.long	729
	.globl dcr112
	.section	.sdata.dcr112,"aw"
	.align 2
	.type	dcr112, @object
	.size	dcr112, 4
dcr112:
	.long	728
	.globl BRH0
	.section	.sdata.BRH0,"aw"
	.align 2
	.type	BRH0, @object
	.size	BRH0, 4
BRH0:
	.long	727
	.globl brh0
	.section	.sdata.brh0,"aw"
	.align 2
	.type	brh0, @object
	.size	brh0, 4
brh0:
	.long	726
	.globl dcr66
	.section	.sdata.dcr66,"aw"
	.align 2
	.type	dcr66, @object
	.size	dcr66, 4
dcr66:
	.long	725
	.globl EXIER
	.section	.sdata.EXIER,"aw"
	.align 2
	.type	EXIER, @object
	.size	EXIER, 4
EXIER:
	.long	724
	.globl exier
	.section	.sdata.exier,"aw"
	.align 2
	.type	exier, @object
	.size	exier, 4
exier:
	.long	723
	.globl dcr64
	.section	.sdata.dcr64,"aw"
	.align 2
	.type	dcr64, @object
	.size	dcr64, 4
dcr64:
	.long	722
	.globl EXISR
	.section	.sdata.EXISR,"aw"
	.align 2
	.type	EXISR, @object
	.size	EXISR, 4
EXISR:
	.long	721
	.globl exisr
	.section	.sdata.exisr,"aw"
	.align 2
	.type	exisr, @object
	.size	exisr, 4
exisr:
	.long	720
	.globl PBU2
	.section	.sdata.PBU2,"aw"
	.align 2
	.type	PBU2, @object
	.size	PBU2, 4
PBU2:
	.long	719
	.globl pbu2
	.section	.sdata.pbu2,"aw"
	.align 2
	.type	pbu2, @object
	.size	pbu2, 4
pbu2:
	.long	718
	.globl HID15
	.section	.sdata.HID15,"aw"
	.align 2
	.type	HID15, @object
	.size	HID15, 4
HID15:
	.long	717
	.globl hid15
	.section	.sdata.hid15,"aw"
	.align 2
	.type	hid15, @object
	.size	hid15, 4
hid15:
	.long	716
	.globl THRM3
	.section	.sdata.THRM3,"aw"
	.align 2
	.type	THRM3, @object
	.size	THRM3, 4
THRM3:
	.long	715
	.globl thrm3
	.section	.sdata.thrm3,"aw"
	.align 2
	.type	thrm3, @object
	.size	thrm3, 4
thrm3:
	.long	714
	.globl spr1023
	.section	.sdata.spr1023,"aw"
	.align 2
	.type	spr1023, @object
	.size	spr1023, 4
spr1023:
	.long	713
	.globl PIR
	.section	.sdata.PIR,"aw"
	.align 2
	.type	PIR, @object
	.size	PIR, 4
PIR:
	.long	712
	.globl pir
	.section	.sdata.pir,"aw"
	.align 2
	.type	pir, @object
	.size	pir, 4
pir:
	.long	711
	.globl PBL2
	.section	.sdata.PBL2,"aw"
	.align 2
	.type	PBL2, @object
	.size	PBL2, 4
PBL2:
	.long	710
	.globl pbl2
	.section	.sdata.pbl2,"aw"
	.align 2
	.type	pbl2, @object
	.size	pbl2, 4
pbl2:
	.long	709
	.globl spr1022
	.section	.sdata.spr1022,"aw"
	.align 2
	.type	spr1022, @object
	.size	spr1022, 4
spr1022:
	.long	708
	.globl FPECR
	.section	.sdata.FPECR,"aw"
	.align 2
	.type	FPECR, @object
	.size	FPECR, 4
FPECR:
	.long	707
	.globl fpecr
	.section	.sdata.fpecr,"aw"
	.align 2
	.type	fpecr, @object
	.size	fpecr, 4
fpecr:
	.long	706
	.globl THRM2
	.section	.sdata.THRM2,"aw"
	.align 2
	.type	THRM2, @object
	.size	THRM2, 4
THRM2:
	.long	705
	.globl thrm2
	.section	.sdata.thrm2,"aw"
	.align 2
	.type	thrm2, @object
	.size	thrm2, 4
thrm2:
	.long	704
	.globl spr1021
	.section	.sdata.spr1021,"aw"
	.align 2
	.type	spr1021, @object
	.size	spr1021, 4
spr1021:
	.long	703
	.globl PBU1
	.section	.sdata.PBU1,"aw"
	.align 2
	.type	PBU1, @object
	.size	PBU1, 4
PBU1:
	.long	702
	.globl pbu1
	.section	.sdata.pbu1,"aw"
	.align 2
	.type	pbu1, @object
	.size	pbu1, 4
pbu1:
	.long	701
	.globl THRM1
	.section	.sdata.THRM1,"aw"
	.align 2
	.type	THRM1, @object
	.size	THRM1, 4
THRM1:
	.long	700
	.globl thrm1
	.section	.sdata.thrm1,"aw"
	.align 2
	.type	thrm1, @object
	.size	thrm1, 4
thrm1:
	.long	699
	.globl spr1020
	.section	.sdata.spr1020,"aw"
	.align 2
	.type	spr1020, @object
	.size	spr1020, 4
spr1020:
	.long	698
	.globl PBL1
	.section	.sdata.PBL1,"aw"
	.align 2
	.type	PBL1, @object
	.size	PBL1, 4
PBL1:
	.long	697
	.globl pbl1
	.section	.sdata.pbl1,"aw"
	.align 2
	.type	pbl1, @object
	.size	pbl1, 4
pbl1:
	.long	696
	.globl ICTC
	.section	.sdata.ICTC,"aw"
	.align 2
	.type	ICTC, @object
	.size	ICTC, 4
ICTC:
	.long	695
	.globl ictc
	.section	.sdata.ictc,"aw"
	.align 2
	.type	ictc, @object
	.size	ictc, 4
ictc:
	.long	694
	.globl spr1019
	.section	.sdata.spr1019,"aw"
	.align 2
	.type	spr1019, @object
	.size	spr1019, 4
spr1019:
	.long	693
	.globl ICCR
	.section	.sdata.ICCR,"aw"
	.align 2
	.type	ICCR, @object
	.size	ICCR, 4
ICCR:
	.long	692
	.globl iccr
	.section	.sdata.iccr,"aw"
	.align 2
	.type	iccr, @object
	.size	iccr, 4
iccr:
	.long	691
	.globl spr1018
	.section	.sdata.spr1018,"aw"
	.align 2
	.type	spr1018, @object
	.size	spr1018, 4
spr1018:
	.long	690
	.globl DCCR
	.section	.sdata.DCCR,"aw"
	.align 2
	.type	DCCR, @object
	.size	DCCR, 4
DCCR:
	.long	689
	.globl dccr
	.section	.sdata.dccr,"aw"
	.align 2
	.type	dccr, @object
	.size	dccr, 4
dccr:
	.long	688
	.globl spr1017
	.section	.sdata.spr1017,"aw"
	.align 2
	.type	spr1017, @object
	.size	spr1017, 4
spr1017:
	.long	687
	.globl L2CR
	.section	.sdata.L2CR,"aw"
	.align 2
	.type	L2CR, @object
	.size	L2CR, 4
L2CR:
	.long	686
	.globl l2cr
	.section	.sdata.l2cr,"aw"
	.align 2
	.type	l2cr, @object
	.size	l2cr, 4
l2cr:
	.long	685
	.globl spr1015
	.section	.sdata.spr1015,"aw"
	.align 2
	.type	spr1015, @object
	.size	spr1015, 4
spr1015:
	.long	684
	.globl DAC2
	.section	.sdata.DAC2,"aw"
	.align 2
	.type	DAC2, @object
	.size	DAC2, 4
DAC2:
	.long	683
	.globl dac2
	.section	.sdata.dac2,"aw"
	.align 2
	.type	dac2, @object
	.size	dac2, 4
dac2:
	.long	682
	.globl DAC
	.section	.sdata.DAC,"aw"
	.align 2
	.type	DAC, @object
	.size	DAC, 4
DAC:
	.long	681
	.globl dac
	.section	.sdata.dac,"aw"
	.align 2
	.type	dac, @object
	.size	dac, 4
dac:
	.long	680
	.globl spr1014
	.section	.sdata.spr1014,"aw"
	.align 2
	.type	spr1014, @object
	.size	spr1014, 4
spr1014:
	.long	679
	.globl DAC1
	.section	.sdata.DAC1,"aw"
	.align 2
	.type	DAC1, @object
	.size	DAC1, 4
DAC1:
	.long	678
	.globl dac1
	.section	.sdata.dac1,"aw"
	.align 2
	.type	dac1, @object
	.size	dac1, 4
dac1:
	.long	677
	.globl HID5
	.section	.sdata.HID5,"aw"
	.align 2
	.type	HID5, @object
	.size	HID5, 4
HID5:
	.long	676
	.globl hid5
	.section	.sdata.hid5,"aw"
	.align 2
	.type	hid5, @object
	.size	hid5, 4
hid5:
	.long	675
	.globl IAC2
	.section	.sdata.IAC2,"aw"
	.align 2
	.type	IAC2, @object
	.size	IAC2, 4
IAC2:
	.long	674
	.globl iac2
	.section	.sdata.iac2,"aw"
	.align 2
	.type	iac2, @object
	.size	iac2, 4
iac2:
	.long	673
	.globl spr1013
	.section	.sdata.spr1013,"aw"
	.align 2
	.type	spr1013, @object
	.size	spr1013, 4
spr1013:
	.long	672
	.globl DABR
	.section	.sdata.DABR,"aw"
	.align 2
	.type	DABR, @object
	.size	DABR, 4
DABR:
	.long	671
	.globl dabr
	.section	.sdata.dabr,"aw"
	.align 2
	.type	dabr, @object
	.size	dabr, 4
dabr:
	.long	670
	.globl IAC
	.section	.sdata.IAC,"aw"
	.align 2
	.type	IAC, @object
	.size	IAC, 4
IAC:
	.long	669
	.globl iac
	.section	.sdata.iac,"aw"
	.align 2
	.type	iac, @object
	.size	iac, 4
iac:
	.long	668
	.globl spr1012
	.section	.sdata.spr1012,"aw"
	.align 2
	.type	spr1012, @object
	.size	spr1012, 4
spr1012:
	.long	667
	.globl IAC1
	.section	.sdata.IAC1,"aw"
	.align 2
	.type	IAC1, @object
	.size	IAC1, 4
IAC1:
	.long	666
	.globl iac1
	.section	.sdata.iac1,"aw"
	.align 2
	.type	iac1, @object
	.size	iac1, 4
iac1:
	.long	665
	.globl spr920
	.section	.sdata.spr920,"aw"
	.align 2
	.type	spr920, @object
	.size	spr920, 4
spr920:
	.long	664
	.globl spr1011
	.section	.sdata.spr1011,"aw"
	.align 2
	.type	spr1011, @object
	.size	spr1011, 4
spr1011:
	.long	663
	.globl DBCR
	.section	.sdata.DBCR,"aw"
	.align 2
	.type	DBCR, @object
	.size	DBCR, 4
DBCR:
	.long	662
	.globl dbcr
	.section	.sdata.dbcr,"aw"
	.align 2
	.type	dbcr, @object
	.size	dbcr, 4
dbcr:
	.long	661
	.globl IABR
	.section	.sdata.IABR,"aw"
	.align 2
	.type	IABR, @object
	.size	IABR, 4
IABR:
	.long	660
	.globl iabr
	.section	.sdata.iabr,"aw"
	.align 2
	.type	iabr, @object
	.size	iabr, 4
iabr:
	.long	659
	.globl spr1010
	.section	.sdata.spr1010,"aw"
	.align 2
	.type	spr1010, @object
	.size	spr1010, 4
spr1010:
	.long	658
	.globl HID2
	.section	.sdata.HID2,"aw"
	.align 2
	.type	HID2, @object
	.size	HID2, 4
HID2:
	.long	657
	.globl hid2
	.section	.sdata.hid2,"aw"
	.align 2
	.type	hid2, @object
	.size	hid2, 4
hid2:
	.long	656
	.globl spr1009
	.section	.sdata.spr1009,"aw"
	.align 2
	.type	spr1009, @object
	.size	spr1009, 4
spr1009:
	.long	655
	.globl HID1
	.section	.sdata.HID1,"aw"
	.align 2
	.type	HID1, @object
	.size	HID1, 4
HID1:
	.long	654
	.globl hid1
	.section	.sdata.hid1,"aw"
	.align 2
	.type	hid1, @object
	.size	hid1, 4
hid1:
	.long	653
	.globl DBSR
	.section	.sdata.DBSR,"aw"
	.align 2
	.type	DBSR, @object
	.size	DBSR, 4
DBSR:
	.long	652
	.globl dbsr
	.section	.sdata.dbsr,"aw"
	.align 2
	.type	dbsr, @object
	.size	dbsr, 4
dbsr:
	.long	651
	.globl spr1008
	.section	.sdata.spr1008,"aw"
	.align 2
	.type	spr1008, @object
	.size	spr1008, 4
spr1008:
	.long	650
	.globl HID0
	.section	.sdata.HID0,"aw"
	.align 2
	.type	HID0, @object
	.size	HID0, 4
HID0:
	.long	649
	.globl hid0
	.section	.sdata.hid0,"aw"
	.align 2
	.type	hid0, @object
	.size	hid0, 4
hid0:
	.long	648
	.globl SER
	.section	.sdata.SER,"aw"
	.align 2
	.type	SER, @object
	.size	SER, 4
SER:
	.long	647
	.globl ser
	.section	.sdata.ser,"aw"
	.align 2
	.type	ser, @object
	.size	ser, 4
ser:
	.long	646
	.globl spr991
	.section	.sdata.spr991,"aw"
	.align 2
	.type	spr991, @object
	.size	spr991, 4
spr991:
	.long	645
	.globl SRR3
	.section	.sdata.SRR3,"aw"
	.align 2
	.type	SRR3, @object
	.size	SRR3, 4
SRR3:
	.long	644
	.globl srr3
	.section	.sdata.srr3,"aw"
	.align 2
	.type	srr3, @object
	.size	srr3, 4
srr3:
	.long	643
	.globl SEBR
	.section	.sdata.SEBR,"aw"
	.align 2
	.type	SEBR, @object
	.size	SEBR, 4
SEBR:
	.long	642
	.globl sebr
	.section	.sdata.sebr,"aw"
	.align 2
	.type	sebr, @object
	.size	sebr, 4
sebr:
	.long	641
	.globl spr990
	.section	.sdata.spr990,"aw"
	.align 2
	.type	spr990, @object
	.size	spr990, 4
spr990:
	.long	640
	.globl SRR2
	.section	.sdata.SRR2,"aw"
	.align 2
	.type	SRR2, @object
	.size	SRR2, 4
SRR2:
	.long	639
	.globl srr2
	.section	.sdata.srr2,"aw"
	.align 2
	.type	srr2, @object
	.size	srr2, 4
srr2:
	.long	638
	.globl spr989
	.section	.sdata.spr989,"aw"
	.align 2
	.type	spr989, @object
	.size	spr989, 4
spr989:
	.long	637
	.globl TBLO
	.section	.sdata.TBLO,"aw"
	.align 2
	.type	TBLO, @object
	.size	TBLO, 4
TBLO:
	.long	636
	.globl tblo
	.section	.sdata.tblo,"aw"
	.align 2
	.type	tblo, @object
	.size	tblo, 4
tblo:
	.long	635
	.globl spr988
	.section	.sdata.spr988,"aw"
	.align 2
	.type	spr988, @object
	.size	spr988, 4
spr988:
	.long	634
	.globl TBHI
	.section	.sdata.TBHI,"aw"
	.align 2
	.type	TBHI, @object
	.size	TBHI, 4
TBHI:
	.long	633
	.globl tbhi
	.section	.sdata.tbhi,"aw"
	.align 2
	.type	tbhi, @object
	.size	tbhi, 4
tbhi:
	.long	632
	.globl ESASRR
	.section	.sdata.ESASRR,"aw"
	.align 2
	.type	ESASRR, @object
	.size	ESASRR, 4
ESASRR:
	.long	631
	.globl esasrr
	.section	.sdata.esasrr,"aw"
	.align 2
	.type	esasrr, @object
	.size	esasrr, 4
esasrr:
	.long	630
	.globl spr987
	.section	.sdata.spr987,"aw"
	.align 2
	.type	spr987, @object
	.size	spr987, 4
spr987:
	.long	629
	.globl PIT
	.section	.sdata.PIT,"aw"
	.align 2
	.type	PIT, @object
	.size	PIT, 4
PIT:
	.long	628
	.globl pit
	.section	.sdata.pit,"aw"
	.align 2
	.type	pit, @object
	.size	pit, 4
pit:
	.long	627
	.globl IBR
	.section	.sdata.IBR,"aw"
	.align 2
	.type	IBR, @object
	.size	IBR, 4
IBR:
	.long	626
	.globl ibr
	.section	.sdata.ibr,"aw"
	.align 2
	.type	ibr, @object
	.size	ibr, 4
ibr:
	.long	625
	.globl spr986
	.section	.sdata.spr986,"aw"
	.align 2
	.type	spr986, @object
	.size	spr986, 4
spr986:
	.long	624
	.globl TCR
	.section	.sdata.TCR,"aw"
	.align 2
	.type	TCR, @object
	.size	TCR, 4
TCR:
	.long	623
	.globl tcr
	.section	.sdata.tcr,"aw"
	.align 2
	.type	tcr, @object
	.size	tcr, 4
tcr:
	.long	622
	.globl spr984
	.section	.sdata.spr984,"aw"
	.align 2
	.type	spr984, @object
	.size	spr984, 4
spr984:
	.long	621
	.globl TSR
	.section	.sdata.TSR,"aw"
	.align 2
	.type	TSR, @object
	.size	TSR, 4
TSR:
	.long	620
	.globl tsr
	.section	.sdata.tsr,"aw"
	.align 2
	.type	tsr, @object
	.size	tsr, 4
tsr:
	.long	619
	.globl spr983
	.section	.sdata.spr983,"aw"
	.align 2
	.type	spr983, @object
	.size	spr983, 4
spr983:
	.long	618
	.globl CDBCR
	.section	.sdata.CDBCR,"aw"
	.align 2
	.type	CDBCR, @object
	.size	CDBCR, 4
CDBCR:
	.long	617
	.globl cdbcr
	.section	.sdata.cdbcr,"aw"
	.align 2
	.type	cdbcr, @object
	.size	cdbcr, 4
cdbcr:
	.long	616
	.globl EVPR
	.section	.sdata.EVPR,"aw"
	.align 2
	.type	EVPR, @object
	.size	EVPR, 4
EVPR:
	.long	615
	.globl evpr
	.section	.sdata.evpr,"aw"
	.align 2
	.type	evpr, @object
	.size	evpr, 4
evpr:
	.long	614
	.globl spr982
	.section	.sdata.spr982,"aw"
	.align 2
	.type	spr982, @object
	.size	spr982, 4
spr982:
	.long	613
	.globl RPA
	.section	.sdata.RPA,"aw"
	.align 2
	.type	RPA, @object
	.size	RPA, 4
RPA:
	.long	612
	.globl rpa
	.section	.sdata.rpa,"aw"
	.align 2
	.type	rpa, @object
	.size	rpa, 4
rpa:
	.long	611
	.globl DEAR
	.section	.sdata.DEAR,"aw"
	.align 2
	.type	DEAR, @object
	.size	DEAR, 4
DEAR:
	.long	610
	.globl dear
	.section	.sdata.dear,"aw"
	.align 2
	.type	dear, @object
	.size	dear, 4
dear:
	.long	609
	.globl spr981
	.section	.sdata.spr981,"aw"
	.align 2
	.type	spr981, @object
	.size	spr981, 4
spr981:
	.long	608
	.globl ICMP
	.section	.sdata.ICMP,"aw"
	.align 2
	.type	ICMP, @object
	.size	ICMP, 4
ICMP:
	.long	607
	.globl icmp
	.section	.sdata.icmp,"aw"
	.align 2
	.type	icmp, @object
	.size	icmp, 4
icmp:
	.long	606
	.globl ESR
	.section	.sdata.ESR,"aw"
	.align 2
	.type	ESR, @object
	.size	ESR, 4
ESR:
	.long	605
	.globl esr
	.section	.sdata.esr,"aw"
	.align 2
	.type	esr, @object
	.size	esr, 4
esr:
	.long	604
	.globl spr980
	.section	.sdata.spr980,"aw"
	.align 2
	.type	spr980, @object
	.size	spr980, 4
spr980:
	.long	603
	.globl IMISS
	.section	.sdata.IMISS,"aw"
	.align 2
	.type	IMISS, @object
	.size	IMISS, 4
IMISS:
	.long	602
	.globl imiss
	.section	.sdata.imiss,"aw"
	.align 2
	.type	imiss, @object
	.size	imiss, 4
imiss:
	.long	601
	.globl ICDBDR
	.section	.sdata.ICDBDR,"aw"
	.align 2
	.type	ICDBDR, @object
	.size	ICDBDR, 4
ICDBDR:
	.long	600
	.globl icdbdr
	.section	.sdata.icdbdr,"aw"
	.align 2
	.type	icdbdr, @object
	.size	icdbdr, 4
icdbdr:
	.long	599
	.globl spr979
	.section	.sdata.spr979,"aw"
	.align 2
	.type	spr979, @object
	.size	spr979, 4
spr979:
	.long	598
	.globl HASH2
	.section	.sdata.HASH2,"aw"
	.align 2
	.type	HASH2, @object
	.size	HASH2, 4
HASH2:
	.long	597
	.globl hash2
	.section	.sdata.hash2,"aw"
	.align 2
	.type	hash2, @object
	.size	hash2, 4
hash2:
	.long	596
	.globl spr978
	.section	.sdata.spr978,"aw"
	.align 2
	.type	spr978, @object
	.size	spr978, 4
spr978:
	.long	595
	.globl HASH1
	.section	.sdata.HASH1,"aw"
	.align 2
	.type	HASH1, @object
	.size	HASH1, 4
HASH1:
	.long	594
	.globl hash1
	.section	.sdata.hash1,"aw"
	.align 2
	.type	hash1, @object
	.size	hash1, 4
hash1:
	.long	593
	.globl spr977
	.section	.sdata.spr977,"aw"
	.align 2
	.type	spr977, @object
	.size	spr977, 4
spr977:
	.long	592
	.globl DCMP
	.section	.sdata.DCMP,"aw"
	.align 2
	.type	DCMP, @object
	.size	DCMP, 4
DCMP:
	.long	591
	.globl dcmp
	.section	.sdata.dcmp,"aw"
	.align 2
	.type	dcmp, @object
	.size	dcmp, 4
dcmp:
	.long	590
	.globl spr976
	.section	.sdata.spr976,"aw"
	.align 2
	.type	spr976, @object
	.size	spr976, 4
spr976:
	.long	589
	.globl DMISS
	.section	.sdata.DMISS,"aw"
	.align 2
	.type	DMISS, @object
	.size	DMISS, 4
DMISS:
	.long	588
	.globl dmiss
	.section	.sdata.dmiss,"aw"
	.align 2
	.type	dmiss, @object
	.size	dmiss, 4
dmiss:
	.long	587
	.globl spr973
	.section	.sdata.spr973,"aw"
	.align 2
	.type	spr973, @object
	.size	spr973, 4
spr973:
	.long	586
	.globl TBLU
	.section	.sdata.TBLU,"aw"
	.align 2
	.type	TBLU, @object
	.size	TBLU, 4
TBLU:
	.long	585
	.globl tblu
	.section	.sdata.tblu,"aw"
	.align 2
	.type	tblu, @object
	.size	tblu, 4
tblu:
	.long	584
	.globl spr972
	.section	.sdata.spr972,"aw"
	.align 2
	.type	spr972, @object
	.size	spr972, 4
spr972:
	.long	583
	.globl TBHU
	.section	.sdata.TBHU,"aw"
	.align 2
	.type	TBHU, @object
	.size	TBHU, 4
TBHU:
	.long	582
	.globl tbhu
	.section	.sdata.tbhu,"aw"
	.align 2
	.type	tbhu, @object
	.size	tbhu, 4
tbhu:
	.long	581
	.globl spr959
	.section	.sdata.spr959,"aw"
	.align 2
	.type	spr959, @object
	.size	spr959, 4
spr959:
	.long	580
	.globl SDA
	.section	.sdata.SDA,"aw"
	.align 2
	.type	SDA, @object
	.size	SDA, 4
SDA:
	.long	579
	.globl sda
	.section	.sdata.sda,"aw"
	.align 2
	.type	sda, @object
	.size	sda, 4
sda:
	.long	578
	.globl spr958
	.section	.sdata.spr958,"aw"
	.align 2
	.type	spr958, @object
	.size	spr958, 4
spr958:
	.long	577
	.globl PMC4
	.section	.sdata.PMC4,"aw"
	.align 2
	.type	PMC4, @object
	.size	PMC4, 4
PMC4:
	.long	576
	.globl pmc4
	.section	.sdata.pmc4,"aw"
	.align 2
	.type	pmc4, @object
	.size	pmc4, 4
pmc4:
	.long	575
	.globl spr957
	.section	.sdata.spr957,"aw"
	.align 2
	.type	spr957, @object
	.size	spr957, 4
spr957:
	.long	574
	.globl PMC3
	.section	.sdata.PMC3,"aw"
	.align 2
	.type	PMC3, @object
	.size	PMC3, 4
PMC3:
	.long	573
	.globl pmc3
	.section	.sdata.pmc3,"aw"
	.align 2
	.type	pmc3, @object
	.size	pmc3, 4
pmc3:
	.long	572
	.globl spr956
	.section	.sdata.spr956,"aw"
	.align 2
	.type	spr956, @object
	.size	spr956, 4
spr956:
	.long	571
	.globl MMCR1
	.section	.sdata.MMCR1,"aw"
	.align 2
	.type	MMCR1, @object
	.size	MMCR1, 4
MMCR1:
	.long	570
	.globl mmcr1
	.section	.sdata.mmcr1,"aw"
	.align 2
	.type	mmcr1, @object
	.size	mmcr1, 4
mmcr1:
	.long	569
	.globl SLER
	.section	.sdata.SLER,"aw"
	.align 2
	.type	SLER, @object
	.size	SLER, 4
SLER:
	.long	568
	.globl sler
	.section	.sdata.sler,"aw"
	.align 2
	.type	sler, @object
	.size	sler, 4
sler:
	.long	567
	.globl spr955
	.section	.sdata.spr955,"aw"
	.align 2
	.type	spr955, @object
	.size	spr955, 4
spr955:
	.long	566
	.globl SIA
	.section	.sdata.SIA,"aw"
	.align 2
	.type	SIA, @object
	.size	SIA, 4
SIA:
	.long	565
	.globl sia
	.section	.sdata.sia,"aw"
	.align 2
	.type	sia, @object
	.size	sia, 4
sia:
	.long	564
	.globl DCWR
	.section	.sdata.DCWR,"aw"
	.align 2
	.type	DCWR, @object
	.size	DCWR, 4
DCWR:
	.long	563
	.globl dcwr
	.section	.sdata.dcwr,"aw"
	.align 2
	.type	dcwr, @object
	.size	dcwr, 4
dcwr:
	.long	562
	.globl spr954
	.section	.sdata.spr954,"aw"
	.align 2
	.type	spr954, @object
	.size	spr954, 4
spr954:
	.long	561
	.globl PMC2
	.section	.sdata.PMC2,"aw"
	.align 2
	.type	PMC2, @object
	.size	PMC2, 4
PMC2:
	.long	560
	.globl pmc2
	.section	.sdata.pmc2,"aw"
	.align 2
	.type	pmc2, @object
	.size	pmc2, 4
pmc2:
	.long	559
	.globl SGR
	.section	.sdata.SGR,"aw"
	.align 2
	.type	SGR, @object
	.size	SGR, 4
SGR:
	.long	558
	.globl sgr
	.section	.sdata.sgr,"aw"
	.align 2
	.type	sgr, @object
	.size	sgr, 4
sgr:
	.long	557
	.globl spr953
	.section	.sdata.spr953,"aw"
	.align 2
	.type	spr953, @object
	.size	spr953, 4
spr953:
	.long	556
	.globl PMC1
	.section	.sdata.PMC1,"aw"
	.align 2
	.type	PMC1, @object
	.size	PMC1, 4
PMC1:
	.long	555
	.globl pmc1
	.section	.sdata.pmc1,"aw"
	.align 2
	.type	pmc1, @object
	.size	pmc1, 4
pmc1:
	.long	554
	.globl spr952
	.section	.sdata.spr952,"aw"
	.align 2
	.type	spr952, @object
	.size	spr952, 4
spr952:
	.long	553
	.globl MMCR0
	.section	.sdata.MMCR0,"aw"
	.align 2
	.type	MMCR0, @object
	.size	MMCR0, 4
MMCR0:
	.long	552
	.globl mmcr0
	.section	.sdata.mmcr0,"aw"
	.align 2
	.type	mmcr0, @object
	.size	mmcr0, 4
mmcr0:
	.long	551
	.globl spr945
	.section	.sdata.spr945,"aw"
	.align 2
	.type	spr945, @object
	.size	spr945, 4
spr945:
	.long	550
	.globl PID
	.section	.sdata.PID,"aw"
	.align 2
	.type	PID, @object
	.size	PID, 4
PID:
	.long	549
	.globl pid
	.section	.sdata.pid,"aw"
	.align 2
	.type	pid, @object
	.size	pid, 4
pid:
	.long	548
	.globl spr944
	.section	.sdata.spr944,"aw"
	.align 2
	.type	spr944, @object
	.size	spr944, 4
spr944:
	.long	547
	.globl ZPR
	.section	.sdata.ZPR,"aw"
	.align 2
	.type	ZPR, @object
	.size	ZPR, 4
ZPR:
	.long	546
	.globl zpr
	.section	.sdata.zpr,"aw"
	.align 2
	.type	zpr, @object
	.size	zpr, 4
zpr:
	.long	545
	.globl spr942
	.section	.sdata.spr942,"aw"
	.align 2
	.type	spr942, @object
	.size	spr942, 4
spr942:
	.long	544
	.globl UPMC4
	.section	.sdata.UPMC4,"aw"
	.align 2
	.type	UPMC4, @object
	.size	UPMC4, 4
UPMC4:
	.long	543
	.globl upmc4
	.section	.sdata.upmc4,"aw"
	.align 2
	.type	upmc4, @object
	.size	upmc4, 4
upmc4:
	.long	542
	.globl spr941
	.section	.sdata.spr941,"aw"
	.align 2
	.type	spr941, @object
	.size	spr941, 4
spr941:
	.long	541
	.globl UPMC3
	.section	.sdata.UPMC3,"aw"
	.align 2
	.type	UPMC3, @object
	.size	UPMC3, 4
UPMC3:
	.long	540
	.globl upmc3
	.section	.sdata.upmc3,"aw"
	.align 2
	.type	upmc3, @object
	.size	upmc3, 4
upmc3:
	.long	539
	.globl spr940
	.section	.sdata.spr940,"aw"
	.align 2
	.type	spr940, @object
	.size	spr940, 4
spr940:
	.long	538
	.globl UMMCR1
	.section	.sdata.UMMCR1,"aw"
	.align 2
	.type	UMMCR1, @object
	.size	UMMCR1, 4
UMMCR1:
	.long	537
	.globl ummcr1
	.section	.sdata.ummcr1,"aw"
	.align 2
	.type	ummcr1, @object
	.size	ummcr1, 4
ummcr1:
	.long	536
	.globl spr939
	.section	.sdata.spr939,"aw"
	.align 2
	.type	spr939, @object
	.size	spr939, 4
spr939:
	.long	535
	.globl USIA
	.section	.sdata.USIA,"aw"
	.align 2
	.type	USIA, @object
	.size	USIA, 4
USIA:
	.long	534
	.globl usia
	.section	.sdata.usia,"aw"
	.align 2
	.type	usia, @object
	.size	usia, 4
usia:
	.long	533
	.globl spr938
	.section	.sdata.spr938,"aw"
	.align 2
	.type	spr938, @object
	.size	spr938, 4
spr938:
	.long	532
	.globl UPMC2
	.section	.sdata.UPMC2,"aw"
	.align 2
	.type	UPMC2, @object
	.size	UPMC2, 4
UPMC2:
	.long	531
	.globl upmc2
	.section	.sdata.upmc2,"aw"
	.align 2
	.type	upmc2, @object
	.size	upmc2, 4
upmc2:
	.long	530
	.globl spr937
	.section	.sdata.spr937,"aw"
	.align 2
	.type	spr937, @object
	.size	spr937, 4
spr937:
	.long	529
	.globl UPMC1
	.section	.sdata.UPMC1,"aw"
	.align 2
	.type	UPMC1, @object
	.size	UPMC1, 4
UPMC1:
	.long	528
	.globl upmc1
	.section	.sdata.upmc1,"aw"
	.align 2
	.type	upmc1, @object
	.size	upmc1, 4
upmc1:
	.long	527
	.globl spr936
	.section	.sdata.spr936,"aw"
	.align 2
	.type	spr936, @object
	.size	spr936, 4
spr936:
	.long	526
	.globl UMMCR0
	.section	.sdata.UMMCR0,"aw"
	.align 2
	.type	UMMCR0, @object
	.size	UMMCR0, 4
UMMCR0:
	.long	525
	.globl ummcr0
	.section	.sdata.ummcr0,"aw"
	.align 2
	.type	ummcr0, @object
	.size	ummcr0, 4
ummcr0:
	.long	524
	.globl spr827
	.section	.sdata.spr827,"aw"
	.align 2
	.type	spr827, @object
	.size	spr827, 4
spr827:
	.long	523
	.globl L2U_RA3
	.section	.sdata.L2U_RA3,"aw"
	.align 2
	.type	L2U_RA3, @object
	.size	L2U_RA3, 4
L2U_RA3:
	.long	522
	.globl l2u_ra3
	.section	.sdata.l2u_ra3,"aw"
	.align 2
	.type	l2u_ra3, @object
	.size	l2u_ra3, 4
l2u_ra3:
	.long	521
	.globl L2U_RA2
	.section	.sdata.L2U_RA2,"aw"
	.align 2
	.type	L2U_RA2, @object
	.size	L2U_RA2, 4
L2U_RA2:
	.long	520
	.globl l2u_ra2
	.section	.sdata.l2u_ra2,"aw"
	.align 2
	.type	l2u_ra2, @object
	.size	l2u_ra2, 4
l2u_ra2:
	.long	519
	.globl MD_RAM1
	.section	.sdata.MD_RAM1,"aw"
	.align 2
	.type	MD_RAM1, @object
	.size	MD_RAM1, 4
MD_RAM1:
	.long	518
	.globl md_ram1
	.section	.sdata.md_ram1,"aw"
	.align 2
	.type	md_ram1, @object
	.size	md_ram1, 4
md_ram1:
	.long	517
	.globl spr826
	.section	.sdata.spr826,"aw"
	.align 2
	.type	spr826, @object
	.size	spr826, 4
spr826:
	.long	516
	.globl MD_DBRAM1
	.section	.sdata.MD_DBRAM1,"aw"
	.align 2
	.type	MD_DBRAM1, @object
	.size	MD_DBRAM1, 4
MD_DBRAM1:
	.long	515
	.globl md_dbram1
	.section	.sdata.md_dbram1,"aw"
	.align 2
	.type	md_dbram1, @object
	.size	md_dbram1, 4
md_dbram1:
	.long	514
	.globl MD_RAM0
	.section	.sdata.MD_RAM0,"aw"
	.align 2
	.type	MD_RAM0, @object
	.size	MD_RAM0, 4
MD_RAM0:
	.long	513
	.globl md_ram0
	.section	.sdata.md_ram0,"aw"
	.align 2
	.type	md_ram0, @object
	.size	md_ram0, 4
md_ram0:
	.long	512
	.globl MD_DBRAM0
	.section	.sdata.MD_DBRAM0,"aw"
	.align 2
	.type	MD_DBRAM0, @object
	.size	MD_DBRAM0, 4
MD_DBRAM0:
	.long	511
	.globl md_dbram0
	.section	.sdata.md_dbram0,"aw"
	.align 2
	.type	md_dbram0, @object
	.size	md_dbram0, 4
md_dbram0:
	.long	510
	.globl spr825
	.section	.sdata.spr825,"aw"
	.align 2
	.type	spr825, @object
	.size	spr825, 4
spr825:
	.long	509
	.globl L2U_RA1
	.section	.sdata.L2U_RA1,"aw"
	.align 2
	.type	L2U_RA1, @object
	.size	L2U_RA1, 4
L2U_RA1:
	.long	508
	.globl l2u_ra1
	.section	.sdata.l2u_ra1,"aw"
	.align 2
	.type	l2u_ra1, @object
	.size	l2u_ra1, 4
l2u_ra1:
	.long	507
	.globl L2U_RA0
	.section	.sdata.L2U_RA0,"aw"
	.align 2
	.type	L2U_RA0, @object
	.size	L2U_RA0, 4
L2U_RA0:
	.long	506
	.globl l2u_ra0
	.section	.sdata.l2u_ra0,"aw"
	.align 2
	.type	l2u_ra0, @object
	.size	l2u_ra0, 4
l2u_ra0:
	.long	505
	.globl MD_CAM
	.section	.sdata.MD_CAM,"aw"
	.align 2
	.type	MD_CAM, @object
	.size	MD_CAM, 4
MD_CAM:
	.long	504
	.globl md_cam
	.section	.sdata.md_cam,"aw"
	.align 2
	.type	md_cam, @object
	.size	md_cam, 4
md_cam:
	.long	503
	.globl spr824
	.section	.sdata.spr824,"aw"
	.align 2
	.type	spr824, @object
	.size	spr824, 4
spr824:
	.long	502
	.globl MD_DBCAM
	.section	.sdata.MD_DBCAM,"aw"
	.align 2
	.type	MD_DBCAM, @object
	.size	MD_DBCAM, 4
MD_DBCAM:
	.long	501
	.globl md_dbcam
	.section	.sdata.md_dbcam,"aw"
	.align 2
	.type	md_dbcam, @object
	.size	md_dbcam, 4
md_dbcam:
	.long	500
	.globl spr819
	.section	.sdata.spr819,"aw"
	.align 2
	.type	spr819, @object
	.size	spr819, 4
spr819:
	.long	499
	.globl MI_RA3
	.section	.sdata.MI_RA3,"aw"
	.align 2
	.type	MI_RA3, @object
	.size	MI_RA3, 4
MI_RA3:
	.long	498
	.globl mi_ra3
	.section	.sdata.mi_ra3,"aw"
	.align 2
	.type	mi_ra3, @object
	.size	mi_ra3, 4
mi_ra3:
	.long	497
	.globl MI_RA2
	.section	.sdata.MI_RA2,"aw"
	.align 2
	.type	MI_RA2, @object
	.size	MI_RA2, 4
MI_RA2:
	.long	496
	.globl mi_ra2
	.section	.sdata.mi_ra2,"aw"
	.align 2
	.type	mi_ra2, @object
	.size	mi_ra2, 4
mi_ra2:
	.long	495
	.globl MI_RAM1
	.section	.sdata.MI_RAM1,"aw"
	.align 2
	.type	MI_RAM1, @object
	.size	MI_RAM1, 4
MI_RAM1:
	.long	494
	.globl mi_ram1
	.section	.sdata.mi_ram1,"aw"
	.align 2
	.type	mi_ram1, @object
	.size	mi_ram1, 4
mi_ram1:
	.long	493
	.globl spr818
	.section	.sdata.spr818,"aw"
	.align 2
	.type	spr818, @object
	.size	spr818, 4
spr818:
	.long	492
	.globl MI_DBRAM1
	.section	.sdata.MI_DBRAM1,"aw"
	.align 2
	.type	MI_DBRAM1, @object
	.size	MI_DBRAM1, 4
MI_DBRAM1:
	.long	491
	.globl mi_dbram1
	.section	.sdata.mi_dbram1,"aw"
	.align 2
	.type	mi_dbram1, @object
	.size	mi_dbram1, 4
mi_dbram1:
	.long	490
	.globl MI_RAM0
	.section	.sdata.MI_RAM0,"aw"
	.align 2
	.type	MI_RAM0, @object
	.size	MI_RAM0, 4
MI_RAM0:
	.long	489
	.globl mi_ram0
	.section	.sdata.mi_ram0,"aw"
	.align 2
	.type	mi_ram0, @object
	.size	mi_ram0, 4
mi_ram0:
	.long	488
	.globl MI_DBRAM0
	.section	.sdata.MI_DBRAM0,"aw"
	.align 2
	.type	MI_DBRAM0, @object
	.size	MI_DBRAM0, 4
MI_DBRAM0:
	.long	487
	.globl mi_dbram0
	.section	.sdata.mi_dbram0,"aw"
	.align 2
	.type	mi_dbram0, @object
	.size	mi_dbram0, 4
mi_dbram0:
	.long	486
	.globl spr817
	.section	.sdata.spr817,"aw"
	.align 2
	.type	spr817, @object
	.size	spr817, 4
spr817:
	.long	485
	.globl MI_RA1
	.section	.sdata.MI_RA1,"aw"
	.align 2
	.type	MI_RA1, @object
	.size	MI_RA1, 4
MI_RA1:
	.long	484
	.globl mi_ra1
	.section	.sdata.mi_ra1,"aw"
	.align 2
	.type	mi_ra1, @object
	.size	mi_ra1, 4
mi_ra1:
	.long	483
	.globl MI_RA0
	.section	.sdata.MI_RA0,"aw"
	.align 2
	.type	MI_RA0, @object
	.size	MI_RA0, 4
MI_RA0:
	.long	482
	.globl mi_ra0
	.section	.sdata.mi_ra0,"aw"
	.align 2
	.type	mi_ra0, @object
	.size	mi_ra0, 4
mi_ra0:
	.long	481
	.globl MI_CAM
	.section	.sdata.MI_CAM,"aw"
	.align 2
	.type	MI_CAM, @object
	.size	MI_CAM, 4
MI_CAM:
	.long	480
	.globl mi_cam
	.section	.sdata.mi_cam,"aw"
	.align 2
	.type	mi_cam, @object
	.size	mi_cam, 4
mi_cam:
	.long	479
	.globl spr816
	.section	.sdata.spr816,"aw"
	.align 2
	.type	spr816, @object
	.size	spr816, 4
spr816:
	.long	478
	.globl MI_DBCAM
	.section	.sdata.MI_DBCAM,"aw"
	.align 2
	.type	MI_DBCAM, @object
	.size	MI_DBCAM, 4
MI_DBCAM:
	.long	477
	.globl mi_dbcam
	.section	.sdata.mi_dbcam,"aw"
	.align 2
	.type	mi_dbcam, @object
	.size	mi_dbcam, 4
mi_dbcam:
	.long	476
	.globl M_SAVE
	.section	.sdata.M_SAVE,"aw"
	.align 2
	.type	M_SAVE, @object
	.size	M_SAVE, 4
M_SAVE:
	.long	475
	.globl m_save
	.section	.sdata.m_save,"aw"
	.align 2
	.type	m_save, @object
	.size	m_save, 4
m_save:
	.long	474
	.globl spr799
	.section	.sdata.spr799,"aw"
	.align 2
	.type	spr799, @object
	.size	spr799, 4
spr799:
	.long	473
	.globl M_TW
	.section	.sdata.M_TW,"aw"
	.align 2
	.type	M_TW, @object
	.size	M_TW, 4
M_TW:
	.long	472
	.globl m_tw
	.section	.sdata.m_tw,"aw"
	.align 2
	.type	m_tw, @object
	.size	m_tw, 4
m_tw:
	.long	471
	.globl spr798
	.section	.sdata.spr798,"aw"
	.align 2
	.type	spr798, @object
	.size	spr798, 4
spr798:
	.long	470
	.globl MD_RPN
	.section	.sdata.MD_RPN,"aw"
	.align 2
	.type	MD_RPN, @object
	.size	MD_RPN, 4
MD_RPN:
	.long	469
	.globl md_rpn
	.section	.sdata.md_rpn,"aw"
	.align 2
	.type	md_rpn, @object
	.size	md_rpn, 4
md_rpn:
	.long	468
	.globl MD_L1DL2P
	.section	.sdata.MD_L1DL2P,"aw"
	.align 2
	.type	MD_L1DL2P, @object
	.size	MD_L1DL2P, 4
MD_L1DL2P:
	.long	467
	.globl md_l1dl2p
	.section	.sdata.md_l1dl2p,"aw"
	.align 2
	.type	md_l1dl2p, @object
	.size	md_l1dl2p, 4
md_l1dl2p:
	.long	466
	.globl spr797
	.section	.sdata.spr797,"aw"
	.align 2
	.type	spr797, @object
	.size	spr797, 4
spr797:
	.long	465
	.globl MD_TWC
	.section	.sdata.MD_TWC,"aw"
	.align 2
	.type	MD_TWC, @object
	.size	MD_TWC, 4
MD_TWC:
	.long	464
	.globl md_twc
	.section	.sdata.md_twc,"aw"
	.align 2
	.type	md_twc, @object
	.size	md_twc, 4
md_twc:
	.long	463
	.globl MD_L1P
	.section	.sdata.MD_L1P,"aw"
	.align 2
	.type	MD_L1P, @object
	.size	MD_L1P, 4
MD_L1P:
	.long	462
	.globl md_l1p
	.section	.sdata.md_l1p,"aw"
	.align 2
	.type	md_l1p, @object
	.size	md_l1p, 4
md_l1p:
	.long	461
	.globl spr796
	.section	.sdata.spr796,"aw"
	.align 2
	.type	spr796, @object
	.size	spr796, 4
spr796:
	.long	460
	.globl M_TWB
	.section	.sdata.M_TWB,"aw"
	.align 2
	.type	M_TWB, @object
	.size	M_TWB, 4
M_TWB:
	.long	459
	.globl m_twb
	.section	.sdata.m_twb,"aw"
	.align 2
	.type	m_twb, @object
	.size	m_twb, 4
m_twb:
	.long	458
	.globl MD_EPN
	.section	.sdata.MD_EPN,"aw"
	.align 2
	.type	MD_EPN, @object
	.size	MD_EPN, 4
MD_EPN:
	.long	457
	.globl md_epn
	.section	.sdata.md_epn,"aw"
	.align 2
	.type	md_epn, @object
	.size	md_epn, 4
md_epn:
	.long	456
	.globl spr795
	.section	.sdata.spr795,"aw"
	.align 2
	.type	spr795, @object
	.size	spr795, 4
spr795:
	.long	455
	.globl L2U_RBA3
	.section	.sdata.L2U_RBA3,"aw"
	.align 2
	.type	L2U_RBA3, @object
	.size	L2U_RBA3, 4
L2U_RBA3:
	.long	454
	.globl l2u_rba3
	.section	.sdata.l2u_rba3,"aw"
	.align 2
	.type	l2u_rba3, @object
	.size	l2u_rba3, 4
l2u_rba3:
	.long	453
	.globl L2U_RBA2
	.section	.sdata.L2U_RBA2,"aw"
	.align 2
	.type	L2U_RBA2, @object
	.size	L2U_RBA2, 4
L2U_RBA2:
	.long	452
	.globl l2u_rba2
	.section	.sdata.l2u_rba2,"aw"
	.align 2
	.type	l2u_rba2, @object
	.size	l2u_rba2, 4
l2u_rba2:
	.long	451
	.globl spr794
	.section	.sdata.spr794,"aw"
	.align 2
	.type	spr794, @object
	.size	spr794, 4
spr794:
	.long	450
	.globl MD_AP
	.section	.sdata.MD_AP,"aw"
	.align 2
	.type	MD_AP, @object
	.size	MD_AP, 4
MD_AP:
	.long	449
	.globl md_ap
	.section	.sdata.md_ap,"aw"
	.align 2
	.type	md_ap, @object
	.size	md_ap, 4
md_ap:
	.long	448
	.globl M_CASID
	.section	.sdata.M_CASID,"aw"
	.align 2
	.type	M_CASID, @object
	.size	M_CASID, 4
M_CASID:
	.long	447
	.globl m_casid
	.section	.sdata.m_casid,"aw"
	.align 2
	.type	m_casid, @object
	.size	m_casid, 4
m_casid:
	.long	446
	.globl spr793
	.section	.sdata.spr793,"aw"
	.align 2
	.type	spr793, @object
	.size	spr793, 4
spr793:
	.long	445
	.globl L2U_RBA1
	.section	.sdata.L2U_RBA1,"aw"
	.align 2
	.type	L2U_RBA1, @object
	.size	L2U_RBA1, 4
L2U_RBA1:
	.long	444
	.globl l2u_rba1
	.section	.sdata.l2u_rba1,"aw"
	.align 2
	.type	l2u_rba1, @object
	.size	l2u_rba1, 4
l2u_rba1:
	.long	443
	.globl L2U_RBA0
	.section	.sdata.L2U_RBA0,"aw"
	.align 2
	.type	L2U_RBA0, @object
	.size	L2U_RBA0, 4
L2U_RBA0:
	.long	442
	.globl l2u_rba0
	.section	.sdata.l2u_rba0,"aw"
	.align 2
	.type	l2u_rba0, @object
	.size	l2u_rba0, 4
l2u_rba0:
	.long	441
	.globl spr792
	.section	.sdata.spr792,"aw"
	.align 2
	.type	spr792, @object
	.size	spr792, 4
spr792:
	.long	440
	.globl MD_CTR
	.section	.sdata.MD_CTR,"aw"
	.align 2
	.type	MD_CTR, @object
	.size	MD_CTR, 4
MD_CTR:
	.long	439
	.globl md_ctr
	.section	.sdata.md_ctr,"aw"
	.align 2
	.type	md_ctr, @object
	.size	md_ctr, 4
md_ctr:
	.long	438
	.globl spr790
	.section	.sdata.spr790,"aw"
	.align 2
	.type	spr790, @object
	.size	spr790, 4
spr790:
	.long	437
	.globl MI_RPN
	.section	.sdata.MI_RPN,"aw"
	.align 2
	.type	MI_RPN, @object
	.size	MI_RPN, 4
MI_RPN:
	.long	436
	.globl mi_rpn
	.section	.sdata.mi_rpn,"aw"
	.align 2
	.type	mi_rpn, @object
	.size	mi_rpn, 4
mi_rpn:
	.long	435
	.globl MI_L1DL2P
	.section	.sdata.MI_L1DL2P,"aw"
	.align 2
	.type	MI_L1DL2P, @object
	.size	MI_L1DL2P, 4
MI_L1DL2P:
	.long	434
	.globl mi_l1dl2p
	.section	.sdata.mi_l1dl2p,"aw"
	.align 2
	.type	mi_l1dl2p, @object
	.size	mi_l1dl2p, 4
mi_l1dl2p:
	.long	433
	.globl spr789
	.section	.sdata.spr789,"aw"
	.align 2
	.type	spr789, @object
	.size	spr789, 4
spr789:
	.long	432
	.globl MI_TWC
	.section	.sdata.MI_TWC,"aw"
	.align 2
	.type	MI_TWC, @object
	.size	MI_TWC, 4
MI_TWC:
	.long	431
	.globl mi_twc
	.section	.sdata.mi_twc,"aw"
	.align 2
	.type	mi_twc, @object
	.size	mi_twc, 4
mi_twc:
	.long	430
	.globl MI_RBA3
	.section	.sdata.MI_RBA3,"aw"
	.align 2
	.type	MI_RBA3, @object
	.size	MI_RBA3, 4
MI_RBA3:
	.long	429
	.globl mi_rba3
	.section	.sdata.mi_rba3,"aw"
	.align 2
	.type	mi_rba3, @object
	.size	mi_rba3, 4
mi_rba3:
	.long	428
	.globl spr787
	.section	.sdata.spr787,"aw"
	.align 2
	.type	spr787, @object
	.size	spr787, 4
spr787:
	.long	427
	.globl MI_EPN
	.section	.sdata.MI_EPN,"aw"
	.align 2
	.type	MI_EPN, @object
	.size	MI_EPN, 4
MI_EPN:
	.long	426
	.globl mi_epn
	.section	.sdata.mi_epn,"aw"
	.align 2
	.type	mi_epn, @object
	.size	mi_epn, 4
mi_epn:
	.long	425
	.globl MI_AP
	.section	.sdata.MI_AP,"aw"
	.align 2
	.type	MI_AP, @object
	.size	MI_AP, 4
MI_AP:
	.long	424
	.globl mi_ap
	.section	.sdata.mi_ap,"aw"
	.align 2
	.type	mi_ap, @object
	.size	mi_ap, 4
mi_ap:
	.long	423
	.globl spr786
	.section	.sdata.spr786,"aw"
	.align 2
	.type	spr786, @object
	.size	spr786, 4
spr786:
	.long	422
	.globl MI_RBA2
	.section	.sdata.MI_RBA2,"aw"
	.align 2
	.type	MI_RBA2, @object
	.size	MI_RBA2, 4
MI_RBA2:
	.long	421
	.globl mi_rba2
	.section	.sdata.mi_rba2,"aw"
	.align 2
	.type	mi_rba2, @object
	.size	mi_rba2, 4
mi_rba2:
	.long	420
	.globl spr785
	.section	.sdata.spr785,"aw"
	.align 2
	.type	spr785, @object
	.size	spr785, 4
spr785:
	.long	419
	.globl MI_RBA1
	.section	.sdata.MI_RBA1,"aw"
	.align 2
	.type	MI_RBA1, @object
	.size	MI_RBA1, 4
MI_RBA1:
	.long	418
	.globl mi_rba1
	.section	.sdata.mi_rba1,"aw"
	.align 2
	.type	mi_rba1, @object
	.size	mi_rba1, 4
mi_rba1:
	.long	417
	.globl MI_RBA0
	.section	.sdata.MI_RBA0,"aw"
	.align 2
	.type	MI_RBA0, @object
	.size	MI_RBA0, 4
MI_RBA0:
	.long	416
	.globl mi_rba0
	.section	.sdata.mi_rba0,"aw"
	.align 2
	.type	mi_rba0, @object
	.size	mi_rba0, 4
mi_rba0:
	.long	415
	.globl spr784
	.section	.sdata.spr784,"aw"
	.align 2
	.type	spr784, @object
	.size	spr784, 4
spr784:
	.long	414
	.globl MI_CTR
	.section	.sdata.MI_CTR,"aw"
	.align 2
	.type	MI_CTR, @object
	.size	MI_CTR, 4
MI_CTR:
	.long	413
	.globl mi_ctr
	.section	.sdata.mi_ctr,"aw"
	.align 2
	.type	mi_ctr, @object
	.size	mi_ctr, 4
mi_ctr:
	.long	412
	.globl spr638
	.section	.sdata.spr638,"aw"
	.align 2
	.type	spr638, @object
	.size	spr638, 4
spr638:
	.long	411
	.globl IMMR
	.section	.sdata.IMMR,"aw"
	.align 2
	.type	IMMR, @object
	.size	IMMR, 4
IMMR:
	.long	410
	.globl immr
	.section	.sdata.immr,"aw"
	.align 2
	.type	immr, @object
	.size	immr, 4
immr:
	.long	409
	.globl spr631
	.section	.sdata.spr631,"aw"
	.align 2
	.type	spr631, @object
	.size	spr631, 4
spr631:
	.long	408
	.globl DPIR
	.section	.sdata.DPIR,"aw"
	.align 2
	.type	DPIR, @object
	.size	DPIR, 4
DPIR:
	.long	407
	.globl dpir
	.section	.sdata.dpir,"aw"
	.align 2
	.type	dpir, @object
	.size	dpir, 4
dpir:
	.long	406
	.globl spr630
	.section	.sdata.spr630,"aw"
	.align 2
	.type	spr630, @object
	.size	spr630, 4
spr630:
	.long	405
	.globl DPDR
	.section	.sdata.DPDR,"aw"
	.align 2
	.type	DPDR, @object
	.size	DPDR, 4
DPDR:
	.long	404
	.globl dpdr
	.section	.sdata.dpdr,"aw"
	.align 2
	.type	dpdr, @object
	.size	dpdr, 4
dpdr:
	.long	403
	.globl spr570
	.section	.sdata.spr570,"aw"
	.align 2
	.type	spr570, @object
	.size	spr570, 4
spr570:
	.long	402
	.globl DC_DAT
	.section	.sdata.DC_DAT,"aw"
	.align 2
	.type	DC_DAT, @object
	.size	DC_DAT, 4
DC_DAT:
	.long	401
	.globl dc_dat
	.section	.sdata.dc_dat,"aw"
	.align 2
	.type	dc_dat, @object
	.size	dc_dat, 4
dc_dat:
	.long	400
	.globl spr569
	.section	.sdata.spr569,"aw"
	.align 2
	.type	spr569, @object
	.size	spr569, 4
spr569:
	.long	399
	.globl DC_ADR
	.section	.sdata.DC_ADR,"aw"
	.align 2
	.type	DC_ADR, @object
	.size	DC_ADR, 4
DC_ADR:
	.long	398
	.globl dc_adr
	.section	.sdata.dc_adr,"aw"
	.align 2
	.type	dc_adr, @object
	.size	dc_adr, 4
dc_adr:
	.long	397
	.globl L2U_MCR
	.section	.sdata.L2U_MCR,"aw"
	.align 2
	.type	L2U_MCR, @object
	.size	L2U_MCR, 4
L2U_MCR:
	.long	396
	.globl l2u_mcr
	.section	.sdata.l2u_mcr,"aw"
	.align 2
	.type	l2u_mcr, @object
	.size	l2u_mcr, 4
l2u_mcr:
	.long	395
	.globl spr568
	.section	.sdata.spr568,"aw"
	.align 2
	.type	spr568, @object
	.size	spr568, 4
spr568:
	.long	394
	.globl DC_CST
	.section	.sdata.DC_CST,"aw"
	.align 2
	.type	DC_CST, @object
	.size	DC_CST, 4
DC_CST:
	.long	393
	.globl dc_cst
	.section	.sdata.dc_cst,"aw"
	.align 2
	.type	dc_cst, @object
	.size	dc_cst, 4
dc_cst:
	.long	392
	.globl ICDAT
	.section	.sdata.ICDAT,"aw"
	.align 2
	.type	ICDAT, @object
	.size	ICDAT, 4
ICDAT:
	.long	391
	.globl icdat
	.section	.sdata.icdat,"aw"
	.align 2
	.type	icdat, @object
	.size	icdat, 4
icdat:
	.long	390
	.globl spr562
	.section	.sdata.spr562,"aw"
	.align 2
	.type	spr562, @object
	.size	spr562, 4
spr562:
	.long	389
	.globl IC_DAT
	.section	.sdata.IC_DAT,"aw"
	.align 2
	.type	IC_DAT, @object
	.size	IC_DAT, 4
IC_DAT:
	.long	388
	.globl ic_dat
	.section	.sdata.ic_dat,"aw"
	.align 2
	.type	ic_dat, @object
	.size	ic_dat, 4
ic_dat:
	.long	387
	.globl ICADR
	.section	.sdata.ICADR,"aw"
	.align 2
	.type	ICADR, @object
	.size	ICADR, 4
ICADR:
	.long	386
	.globl icadr
	.section	.sdata.icadr,"aw"
	.align 2
	.type	icadr, @object
	.size	icadr, 4
icadr:
	.long	385
	.globl spr561
	.section	.sdata.spr561,"aw"
	.align 2
	.type	spr561, @object
	.size	spr561, 4
spr561:
	.long	384
	.globl IC_ADR
	.section	.sdata.IC_ADR,"aw"
	.align 2
	.type	IC_ADR, @object
	.size	IC_ADR, 4
IC_ADR:
	.long	383
	.globl ic_adr
	.section	.sdata.ic_adr,"aw"
	.align 2
	.type	ic_adr, @object
	.size	ic_adr, 4
ic_adr:
	.long	382
	.globl BBCMCR
	.section	.sdata.BBCMCR,"aw"
	.align 2
	.type	BBCMCR, @object
	.size	BBCMCR, 4
BBCMCR:
	.long	381
	.globl bbcmcr
	.section	.sdata.bbcmcr,"aw"
	.align 2
	.type	bbcmcr, @object
	.size	bbcmcr, 4
bbcmcr:
	.long	380
	.globl ICCST
	.section	.sdata.ICCST,"aw"
	.align 2
	.type	ICCST, @object
	.size	ICCST, 4
ICCST:
	.long	379
	.globl iccst
	.section	.sdata.iccst,"aw"
	.align 2
	.type	iccst, @object
	.size	iccst, 4
iccst:
	.long	378
	.globl spr560
	.section	.sdata.spr560,"aw"
	.align 2
	.type	spr560, @object
	.size	spr560, 4
spr560:
	.long	377
	.globl IC_CST
	.section	.sdata.IC_CST,"aw"
	.align 2
	.type	IC_CST, @object
	.size	IC_CST, 4
IC_CST:
	.long	376
	.globl ic_cst
	.section	.sdata.ic_cst,"aw"
	.align 2
	.type	ic_cst, @object
	.size	ic_cst, 4
ic_cst:
	.long	375
	.globl spr543
	.section	.sdata.spr543,"aw"
	.align 2
	.type	spr543, @object
	.size	spr543, 4
spr543:
	.long	374
	.globl DBAT3L
	.section	.sdata.DBAT3L,"aw"
	.align 2
	.type	DBAT3L, @object
	.size	DBAT3L, 4
DBAT3L:
	.long	373
	.globl dbat3l
	.section	.sdata.dbat3l,"aw"
	.align 2
	.type	dbat3l, @object
	.size	dbat3l, 4
dbat3l:
	.long	372
	.globl spr542
	.section	.sdata.spr542,"aw"
	.align 2
	.type	spr542, @object
	.size	spr542, 4
spr542:
	.long	371
	.globl DBAT3U
	.section	.sdata.DBAT3U,"aw"
	.align 2
	.type	DBAT3U, @object
	.size	DBAT3U, 4
DBAT3U:
	.long	370
	.globl dbat3u
	.section	.sdata.dbat3u,"aw"
	.align 2
	.type	dbat3u, @object
	.size	dbat3u, 4
dbat3u:
	.long	369
	.globl spr541
	.section	.sdata.spr541,"aw"
	.align 2
	.type	spr541, @object
	.size	spr541, 4
spr541:
	.long	368
	.globl DBAT2L
	.section	.sdata.DBAT2L,"aw"
	.align 2
	.type	DBAT2L, @object
	.size	DBAT2L, 4
DBAT2L:
	.long	367
	.globl dbat2l
	.section	.sdata.dbat2l,"aw"
	.align 2
	.type	dbat2l, @object
	.size	dbat2l, 4
dbat2l:
	.long	366
	.globl spr540
	.section	.sdata.spr540,"aw"
	.align 2
	.type	spr540, @object
	.size	spr540, 4
spr540:
	.long	365
	.globl DBAT2U
	.section	.sdata.DBAT2U,"aw"
	.align 2
	.type	DBAT2U, @object
	.size	DBAT2U, 4
DBAT2U:
	.long	364
	.globl dbat2u
	.section	.sdata.dbat2u,"aw"
	.align 2
	.type	dbat2u, @object
	.size	dbat2u, 4
dbat2u:
	.long	363
	.globl spr539
	.section	.sdata.spr539,"aw"
	.align 2
	.type	spr539, @object
	.size	spr539, 4
spr539:
	.long	362
	.globl DBAT1L
	.section	.sdata.DBAT1L,"aw"
	.align 2
	.type	DBAT1L, @object
	.size	DBAT1L, 4
DBAT1L:
	.long	361
	.globl dbat1l
	.section	.sdata.dbat1l,"aw"
	.align 2
	.type	dbat1l, @object
	.size	dbat1l, 4
dbat1l:
	.long	360
	.globl spr538
	.section	.sdata.spr538,"aw"
	.align 2
	.type	spr538, @object
	.size	spr538, 4
spr538:
	.long	359
	.globl DBAT1U
	.section	.sdata.DBAT1U,"aw"
	.align 2
	.type	DBAT1U, @object
	.size	DBAT1U, 4
DBAT1U:
	.long	358
	.globl dbat1u
	.section	.sdata.dbat1u,"aw"
	.align 2
	.type	dbat1u, @object
	.size	dbat1u, 4
dbat1u:
	.long	357
	.globl spr537
	.section	.sdata.spr537,"aw"
	.align 2
	.type	spr537, @object
	.size	spr537, 4
spr537:
	.long	356
	.globl DBAT0L
	.section	.sdata.DBAT0L,"aw"
	.align 2
	.type	DBAT0L, @object
	.size	DBAT0L, 4
DBAT0L:
	.long	355
	.globl dbat0l
	.section	.sdata.dbat0l,"aw"
	.align 2
	.type	dbat0l, @object
	.size	dbat0l, 4
dbat0l:
	.long	354
	.globl L2U_GRA
	.section	.sdata.L2U_GRA,"aw"
	.align 2
	.type	L2U_GRA, @object
	.size	L2U_GRA, 4
L2U_GRA:
	.long	353
	.globl l2u_gra
	.section	.sdata.l2u_gra,"aw"
	.align 2
	.type	l2u_gra, @object
	.size	l2u_gra, 4
l2u_gra:
	.long	352
	.globl spr536
	.section	.sdata.spr536,"aw"
	.align 2
	.type	spr536, @object
	.size	spr536, 4
spr536:
	.long	351
	.globl DBAT0U
	.section	.sdata.DBAT0U,"aw"
	.align 2
	.type	DBAT0U, @object
	.size	DBAT0U, 4
DBAT0U:
	.long	350
	.globl dbat0u
	.section	.sdata.dbat0u,"aw"
	.align 2
	.type	dbat0u, @object
	.size	dbat0u, 4
dbat0u:
	.long	349
	.globl spr535
	.section	.sdata.spr535,"aw"
	.align 2
	.type	spr535, @object
	.size	spr535, 4
spr535:
	.long	348
	.globl IBAT3L
	.section	.sdata.IBAT3L,"aw"
	.align 2
	.type	IBAT3L, @object
	.size	IBAT3L, 4
IBAT3L:
	.long	347
	.globl ibat3l
	.section	.sdata.ibat3l,"aw"
	.align 2
	.type	ibat3l, @object
	.size	ibat3l, 4
ibat3l:
	.long	346
	.globl spr534
	.section	.sdata.spr534,"aw"
	.align 2
	.type	spr534, @object
	.size	spr534, 4
spr534:
	.long	345
	.globl IBAT3U
	.section	.sdata.IBAT3U,"aw"
	.align 2
	.type	IBAT3U, @object
	.size	IBAT3U, 4
IBAT3U:
	.long	344
	.globl ibat3u
	.section	.sdata.ibat3u,"aw"
	.align 2
	.type	ibat3u, @object
	.size	ibat3u, 4
ibat3u:
	.long	343
	.globl spr533
	.section	.sdata.spr533,"aw"
	.align 2
	.type	spr533, @object
	.size	spr533, 4
spr533:
	.long	342
	.globl IBAT2L
	.section	.sdata.IBAT2L,"aw"
	.align 2
	.type	IBAT2L, @object
	.size	IBAT2L, 4
IBAT2L:
	.long	341
	.globl ibat2l
	.section	.sdata.ibat2l,"aw"
	.align 2
	.type	ibat2l, @object
	.size	ibat2l, 4
ibat2l:
	.long	340
	.globl spr532
	.section	.sdata.spr532,"aw"
	.align 2
	.type	spr532, @object
	.size	spr532, 4
spr532:
	.long	339
	.globl IBAT2U
	.section	.sdata.IBAT2U,"aw"
	.align 2
	.type	IBAT2U, @object
	.size	IBAT2U, 4
IBAT2U:
	.long	338
	.globl ibat2u
	.section	.sdata.ibat2u,"aw"
	.align 2
	.type	ibat2u, @object
	.size	ibat2u, 4
ibat2u:
	.long	337
	.globl spr531
	.section	.sdata.spr531,"aw"
	.align 2
	.type	spr531, @object
	.size	spr531, 4
spr531:
	.long	336
	.globl IBAT1L
	.section	.sdata.IBAT1L,"aw"
	.align 2
	.type	IBAT1L, @object
	.size	IBAT1L, 4
IBAT1L:
	.long	335
	.globl ibat1l
	.section	.sdata.ibat1l,"aw"
	.align 2
	.type	ibat1l, @object
	.size	ibat1l, 4
ibat1l:
	.long	334
	.globl spr530
	.section	.sdata.spr530,"aw"
	.align 2
	.type	spr530, @object
	.size	spr530, 4
spr530:
	.long	333
	.globl IBAT1U
	.section	.sdata.IBAT1U,"aw"
	.align 2
	.type	IBAT1U, @object
	.size	IBAT1U, 4
IBAT1U:
	.long	332
	.globl ibat1u
	.section	.sdata.ibat1u,"aw"
	.align 2
	.type	ibat1u, @object
	.size	ibat1u, 4
ibat1u:
	.long	331
	.globl spr529
	.section	.sdata.spr529,"aw"
	.align 2
	.type	spr529, @object
	.size	spr529, 4
spr529:
	.long	330
	.globl IBAT0L
	.section	.sdata.IBAT0L,"aw"
	.align 2
	.type	IBAT0L, @object
	.size	IBAT0L, 4
IBAT0L:
	.long	329
	.globl ibat0l
	.section	.sdata.ibat0l,"aw"
	.align 2
	.type	ibat0l, @object
	.size	ibat0l, 4
ibat0l:
	.long	328
	.globl MI_GRA
	.section	.sdata.MI_GRA,"aw"
	.align 2
	.type	MI_GRA, @object
	.size	MI_GRA, 4
MI_GRA:
	.long	327
	.globl mi_gra
	.section	.sdata.mi_gra,"aw"
	.align 2
	.type	mi_gra, @object
	.size	mi_gra, 4
mi_gra:
	.long	326
	.globl spr528
	.section	.sdata.spr528,"aw"
	.align 2
	.type	spr528, @object
	.size	spr528, 4
spr528:
	.long	325
	.globl IBAT0U
	.section	.sdata.IBAT0U,"aw"
	.align 2
	.type	IBAT0U, @object
	.size	IBAT0U, 4
IBAT0U:
	.long	324
	.globl ibat0u
	.section	.sdata.ibat0u,"aw"
	.align 2
	.type	ibat0u, @object
	.size	ibat0u, 4
ibat0u:
	.long	323
	.globl spr287
	.section	.sdata.spr287,"aw"
	.align 2
	.type	spr287, @object
	.size	spr287, 4
spr287:
	.long	322
	.globl PVR
	.section	.sdata.PVR,"aw"
	.align 2
	.type	PVR, @object
	.size	PVR, 4
PVR:
	.long	321
	.globl pvr
	.section	.sdata.pvr,"aw"
	.align 2
	.type	pvr, @object
	.size	pvr, 4
pvr:
	.long	320
	.globl spr285
	.section	.sdata.spr285,"aw"
	.align 2
	.type	spr285, @object
	.size	spr285, 4
spr285:
	.long	319
	.globl TBU_WRITE
	.section	.sdata.TBU_WRITE,"aw"
	.align 2
	.type	TBU_WRITE, @object
	.size	TBU_WRITE, 4
TBU_WRITE:
	.long	318
	.globl tbu_write
	.section	.sdata.tbu_write,"aw"
	.align 2
	.type	tbu_write, @object
	.size	tbu_write, 4
tbu_write:
	.long	317
	.globl spr284
	.section	.sdata.spr284,"aw"
	.align 2
	.type	spr284, @object
	.size	spr284, 4
spr284:
	.long	316
	.globl TBL_WRITE
	.section	.sdata.TBL_WRITE,"aw"
	.align 2
	.type	TBL_WRITE, @object
	.size	TBL_WRITE, 4
TBL_WRITE:
	.long	315
	.globl tbl_write
	.section	.sdata.tbl_write,"aw"
	.align 2
	.type	tbl_write, @object
	.size	tbl_write, 4
tbl_write:
	.long	314
	.globl spr282
	.section	.sdata.spr282,"aw"
	.align 2
	.type	spr282, @object
	.size	spr282, 4
spr282:
	.long	313
	.globl EAR
	.section	.sdata.EAR,"aw"
	.align 2
	.type	EAR, @object
	.size	EAR, 4
EAR:
	.long	312
	.globl ear
	.section	.sdata.ear,"aw"
	.align 2
	.type	ear, @object
	.size	ear, 4
ear:
	.long	311
	.globl spr275
	.section	.sdata.spr275,"aw"
	.align 2
	.type	spr275, @object
	.size	spr275, 4
spr275:
	.long	310
	.globl SPRG3
	.section	.sdata.SPRG3,"aw"
	.align 2
	.type	SPRG3, @object
	.size	SPRG3, 4
SPRG3:
	.long	309
	.globl sprg3
	.section	.sdata.sprg3,"aw"
	.align 2
	.type	sprg3, @object
	.size	sprg3, 4
sprg3:
	.long	308
	.globl spr274
	.section	.sdata.spr274,"aw"
	.align 2
	.type	spr274, @object
	.size	spr274, 4
spr274:
	.long	307
	.globl SPRG2
	.section	.sdata.SPRG2,"aw"
	.align 2
	.type	SPRG2, @object
	.size	SPRG2, 4
SPRG2:
	.long	306
	.globl sprg2
	.section	.sdata.sprg2,"aw"
	.align 2
	.type	sprg2, @object
	.size	sprg2, 4
sprg2:
	.long	305
	.globl spr273
	.section	.sdata.spr273,"aw"
	.align 2
	.type	spr273, @object
	.size	spr273, 4
spr273:
	.long	304
	.globl SPRG1
	.section	.sdata.SPRG1,"aw"
	.align 2
	.type	SPRG1, @object
	.size	SPRG1, 4
SPRG1:
	.long	303
	.globl sprg1
	.section	.sdata.sprg1,"aw"
	.align 2
	.type	sprg1, @object
	.size	sprg1, 4
sprg1:
	.long	302
	.globl spr272
	.section	.sdata.spr272,"aw"
	.align 2
	.type	spr272, @object
	.size	spr272, 4
spr272:
	.long	301
	.globl SPRG0
	.section	.sdata.SPRG0,"aw"
	.align 2
	.type	SPRG0, @object
	.size	SPRG0, 4
SPRG0:
	.long	300
	.globl sprg0
	.section	.sdata.sprg0,"aw"
	.align 2
	.type	sprg0, @object
	.size	sprg0, 4
sprg0:
	.long	299
	.globl spr269
	.section	.sdata.spr269,"aw"
	.align 2
	.type	spr269, @object
	.size	spr269, 4
spr269:
	.long	298
	.globl TBU
	.section	.sdata.TBU,"aw"
	.align 2
	.type	TBU, @object
	.size	TBU, 4
TBU:
	.long	297
	.globl tbu
	.section	.sdata.tbu,"aw"
	.align 2
	.type	tbu, @object
	.size	tbu, 4
tbu:
	.long	296
	.globl spr268
	.section	.sdata.spr268,"aw"
	.align 2
	.type	spr268, @object
	.size	spr268, 4
spr268:
	.long	295
	.globl TBL
	.section	.sdata.TBL,"aw"
	.align 2
	.type	TBL, @object
	.size	TBL, 4
TBL:
	.long	294
	.globl tbl
	.section	.sdata.tbl,"aw"
	.align 2
	.type	tbl, @object
	.size	tbl, 4
tbl:
	.long	293
	.globl spr256
	.section	.sdata.spr256,"aw"
	.align 2
	.type	spr256, @object
	.size	spr256, 4
spr256:
	.long	292
	.globl VRSAVE
	.section	.sdata.VRSAVE,"aw"
	.align 2
	.type	VRSAVE, @object
	.size	VRSAVE, 4
VRSAVE:
	.long	291
	.globl vrsave
	.section	.sdata.vrsave,"aw"
	.align 2
	.type	vrsave, @object
	.size	vrsave, 4
vrsave:
	.long	290
	.globl spr159
	.section	.sdata.spr159,"aw"
	.align 2
	.type	spr159, @object
	.size	spr159, 4
spr159:
	.long	289
	.globl BAR
	.section	.sdata.BAR,"aw"
	.align 2
	.type	BAR, @object
	.size	BAR, 4
BAR:
	.long	288
	.globl bar
	.section	.sdata.bar,"aw"
	.align 2
	.type	bar, @object
	.size	bar, 4
bar:
	.long	287
	.globl spr158
	.section	.sdata.spr158,"aw"
	.align 2
	.type	spr158, @object
	.size	spr158, 4
spr158:
	.long	286
	.globl ICTRL
	.section	.sdata.ICTRL,"aw"
	.align 2
	.type	ICTRL, @object
	.size	ICTRL, 4
ICTRL:
	.long	285
	.globl ictrl
	.section	.sdata.ictrl,"aw"
	.align 2
	.type	ictrl, @object
	.size	ictrl, 4
ictrl:
	.long	284
	.globl spr157
	.section	.sdata.spr157,"aw"
	.align 2
	.type	spr157, @object
	.size	spr157, 4
spr157:
	.long	283
	.globl LCTRL2
	.section	.sdata.LCTRL2,"aw"
	.align 2
	.type	LCTRL2, @object
	.size	LCTRL2, 4
LCTRL2:
	.long	282
	.globl lctrl2
	.section	.sdata.lctrl2,"aw"
	.align 2
	.type	lctrl2, @object
	.size	lctrl2, 4
lctrl2:
	.long	281
	.globl spr156
	.section	.sdata.spr156,"aw"
	.align 2
	.type	spr156, @object
	.size	spr156, 4
spr156:
	.long	280
	.globl LCTRL1
	.section	.sdata.LCTRL1,"aw"
	.align 2
	.type	LCTRL1, @object
	.size	LCTRL1, 4
LCTRL1:
	.long	279
	.globl lctrl1
	.section	.sdata.lctrl1,"aw"
	.align 2
	.type	lctrl1, @object
	.size	lctrl1, 4
lctrl1:
	.long	278
	.globl spr155
	.section	.sdata.spr155,"aw"
	.align 2
	.type	spr155, @object
	.size	spr155, 4
spr155:
	.long	277
	.globl CMPH
	.section	.sdata.CMPH,"aw"
	.align 2
	.type	CMPH, @object
	.size	CMPH, 4
CMPH:
	.long	276
	.globl cmph
	.section	.sdata.cmph,"aw"
	.align 2
	.type	cmph, @object
	.size	cmph, 4
cmph:
	.long	275
	.globl spr154
	.section	.sdata.spr154,"aw"
	.align 2
	.type	spr154, @object
	.size	spr154, 4
spr154:
	.long	274
	.globl CMPG
	.section	.sdata.CMPG,"aw"
	.align 2
	.type	CMPG, @object
	.size	CMPG, 4
CMPG:
	.long	273
	.globl cmpg
	.section	.sdata.cmpg,"aw"
	.align 2
	.type	cmpg, @object
	.size	cmpg, 4
cmpg:
	.long	272
	.globl spr153
	.section	.sdata.spr153,"aw"
	.align 2
	.type	spr153, @object
	.size	spr153, 4
spr153:
	.long	271
	.globl CMPF
	.section	.sdata.CMPF,"aw"
	.align 2
	.type	CMPF, @object
	.size	CMPF, 4
CMPF:
	.long	270
	.globl cmpf
	.section	.sdata.cmpf,"aw"
	.align 2
	.type	cmpf, @object
	.size	cmpf, 4
cmpf:
	.long	269
	.globl spr152
	.section	.sdata.spr152,"aw"
	.align 2
	.type	spr152, @object
	.size	spr152, 4
spr152:
	.long	268
	.globl CMPE
	.section	.sdata.CMPE,"aw"
	.align 2
	.type	CMPE, @object
	.size	CMPE, 4
CMPE:
	.long	267
	.globl cmpe
	.section	.sdata.cmpe,"aw"
	.align 2
	.type	cmpe, @object
	.size	cmpe, 4
cmpe:
	.long	266
	.globl spr151
	.section	.sdata.spr151,"aw"
	.align 2
	.type	spr151, @object
	.size	spr151, 4
spr151:
	.long	265
	.globl COUNTB
	.section	.sdata.COUNTB,"aw"
	.align 2
	.type	COUNTB, @object
	.size	COUNTB, 4
COUNTB:
	.long	264
	.globl countb
	.section	.sdata.countb,"aw"
	.align 2
	.type	countb, @object
	.size	countb, 4
countb:
	.long	263
	.globl spr150
	.section	.sdata.spr150,"aw"
	.align 2
	.type	spr150, @object
	.size	spr150, 4
spr150:
	.long	262
	.globl COUNTA
	.section	.sdata.COUNTA,"aw"
	.align 2
	.type	COUNTA, @object
	.size	COUNTA, 4
COUNTA:
	.long	261
	.globl counta
	.section	.sdata.counta,"aw"
	.align 2
	.type	counta, @object
	.size	counta, 4
counta:
	.long	260
	.globl spr149
	.section	.sdata.spr149,"aw"
	.align 2
	.type	spr149, @object
	.size	spr149, 4
spr149:
	.long	259
	.globl DER
	.section	.sdata.DER,"aw"
	.align 2
	.type	DER, @object
	.size	DER, 4
DER:
	.long	258
	.globl der
	.section	.sdata.der,"aw"
	.align 2
	.type	der, @object
	.size	der, 4
der:
	.long	257
	.globl ECR
	.section	.sdata.ECR,"aw"
	.align 2
	.type	ECR, @object
	.size	ECR, 4
ECR:
	.long	256
	.globl ecr
	.section	.sdata.ecr,"aw"
	.align 2
	.type	ecr, @object
	.size	ecr, 4
ecr:
	.long	255
	.globl spr148
	.section	.sdata.spr148,"aw"
	.align 2
	.type	spr148, @object
	.size	spr148, 4
spr148:
	.long	254
	.globl ICR
	.section	.sdata.ICR,"aw"
	.align 2
	.type	ICR, @object
	.size	ICR, 4
ICR:
	.long	253
	.globl icr
	.section	.sdata.icr,"aw"
	.align 2
	.type	icr, @object
	.size	icr, 4
icr:
	.long	252
	.globl spr147
	.section	.sdata.spr147,"aw"
	.align 2
	.type	spr147, @object
	.size	spr147, 4
spr147:
	.long	251
	.globl CMPD
	.section	.sdata.CMPD,"aw"
	.align 2
	.type	CMPD, @object
	.size	CMPD, 4
CMPD:
	.long	250
	.globl cmpd
	.section	.sdata.cmpd,"aw"
	.align 2
	.type	cmpd, @object
	.size	cmpd, 4
cmpd:
	.long	249
	.globl spr146
	.section	.sdata.spr146,"aw"
	.align 2
	.type	spr146, @object
	.size	spr146, 4
spr146:
	.long	248
	.globl CMPC
	.section	.sdata.CMPC,"aw"
	.align 2
	.type	CMPC, @object
	.size	CMPC, 4
CMPC:
	.long	247
	.globl cmpc
	.section	.sdata.cmpc,"aw"
	.align 2
	.type	cmpc, @object
	.size	cmpc, 4
cmpc:
	.long	246
	.globl spr145
	.section	.sdata.spr145,"aw"
	.align 2
	.type	spr145, @object
	.size	spr145, 4
spr145:
	.long	245
	.globl CMPB
	.section	.sdata.CMPB,"aw"
	.align 2
	.type	CMPB, @object
	.size	CMPB, 4
CMPB:
	.long	244
	.globl cmpb
	.section	.sdata.cmpb,"aw"
	.align 2
	.type	cmpb, @object
	.size	cmpb, 4
cmpb:
	.long	243
	.globl spr144
	.section	.sdata.spr144,"aw"
	.align 2
	.type	spr144, @object
	.size	spr144, 4
spr144:
	.long	242
	.globl CMPA
	.section	.sdata.CMPA,"aw"
	.align 2
	.type	CMPA, @object
	.size	CMPA, 4
CMPA:
	.long	241
	.globl cmpa
	.section	.sdata.cmpa,"aw"
	.align 2
	.type	cmpa, @object
	.size	cmpa, 4
cmpa:
	.long	240
	.globl spr82
	.section	.sdata.spr82,"aw"
	.align 2
	.type	spr82, @object
	.size	spr82, 4
spr82:
	.long	239
	.globl NRI
	.section	.sdata.NRI,"aw"
	.align 2
	.type	NRI, @object
	.size	NRI, 4
NRI:
	.long	238
	.globl nri
	.section	.sdata.nri,"aw"
	.align 2
	.type	nri, @object
	.size	nri, 4
nri:
	.long	237
	.globl spr81
	.section	.sdata.spr81,"aw"
	.align 2
	.type	spr81, @object
	.size	spr81, 4
spr81:
	.long	236
	.globl EID
	.section	.sdata.EID,"aw"
	.align 2
	.type	EID, @object
	.size	EID, 4
EID:
	.long	235
	.globl eid
	.section	.sdata.eid,"aw"
	.align 2
	.type	eid, @object
	.size	eid, 4
eid:
	.long	234
	.globl spr80
	.section	.sdata.spr80,"aw"
	.align 2
	.type	spr80, @object
	.size	spr80, 4
spr80:
	.long	233
	.globl EIE
	.section	.sdata.EIE,"aw"
	.align 2
	.type	EIE, @object
	.size	EIE, 4
EIE:
	.long	232
	.globl eie
	.section	.sdata.eie,"aw"
	.align 2
	.type	eie, @object
	.size	eie, 4
eie:
	.long	231
	.globl spr27
	.section	.sdata.spr27,"aw"
	.align 2
	.type	spr27, @object
	.size	spr27, 4
spr27:
	.long	230
	.globl SRR1
	.section	.sdata.SRR1,"aw"
	.align 2
	.type	SRR1, @object
	.size	SRR1, 4
SRR1:
	.long	229
	.globl srr1
	.section	.sdata.srr1,"aw"
	.align 2
	.type	srr1, @object
	.size	srr1, 4
srr1:
	.long	228
	.globl spr26
	.section	.sdata.spr26,"aw"
	.align 2
	.type	spr26, @object
	.size	spr26, 4
spr26:
	.long	227
	.globl SRR0
	.section	.sdata.SRR0,"aw"
	.align 2
	.type	SRR0, @object
	.size	SRR0, 4
SRR0:
	.long	226
	.globl srr0
	.section	.sdata.srr0,"aw"
	.align 2
	.type	srr0, @object
	.size	srr0, 4
srr0:
	.long	225
	.globl spr25
	.section	.sdata.spr25,"aw"
	.align 2
	.type	spr25, @object
	.size	spr25, 4
spr25:
	.long	224
	.globl SDR1
	.section	.sdata.SDR1,"aw"
	.align 2
	.type	SDR1, @object
	.size	SDR1, 4
SDR1:
	.long	223
	.globl sdr1
	.section	.sdata.sdr1,"aw"
	.align 2
	.type	sdr1, @object
	.size	sdr1, 4
sdr1:
	.long	222
	.globl spr22
	.section	.sdata.spr22,"aw"
	.align 2
	.type	spr22, @object
	.size	spr22, 4
spr22:
	.long	221
	.globl DEC
	.section	.sdata.DEC,"aw"
	.align 2
	.type	DEC, @object
	.size	DEC, 4
DEC:
	.long	220
	.globl dec
	.section	.sdata.dec,"aw"
	.align 2
	.type	dec, @object
	.size	dec, 4
dec:
	.long	219
	.globl spr19
	.section	.sdata.spr19,"aw"
	.align 2
	.type	spr19, @object
	.size	spr19, 4
spr19:
	.long	218
	.globl DAR
	.section	.sdata.DAR,"aw"
	.align 2
	.type	DAR, @object
	.size	DAR, 4
DAR:
	.long	217
	.globl dar
	.section	.sdata.dar,"aw"
	.align 2
	.type	dar, @object
	.size	dar, 4
dar:
	.long	216
	.globl spr18
	.section	.sdata.spr18,"aw"
	.align 2
	.type	spr18, @object
	.size	spr18, 4
spr18:
	.long	215
	.globl DSISR
	.section	.sdata.DSISR,"aw"
	.align 2
	.type	DSISR, @object
	.size	DSISR, 4
DSISR:
	.long	214
	.globl dsisr
	.section	.sdata.dsisr,"aw"
	.align 2
	.type	dsisr, @object
	.size	dsisr, 4
dsisr:
	.long	213
	.globl spr5
	.section	.sdata.spr5,"aw"
	.align 2
	.type	spr5, @object
	.size	spr5, 4
spr5:
	.long	212
	.globl RTCL
	.section	.sdata.RTCL,"aw"
	.align 2
	.type	RTCL, @object
	.size	RTCL, 4
RTCL:
	.long	211
	.globl rtcl
	.section	.sdata.rtcl,"aw"
	.align 2
	.type	rtcl, @object
	.size	rtcl, 4
rtcl:
	.long	210
	.globl spr4
	.section	.sdata.spr4,"aw"
	.align 2
	.type	spr4, @object
	.size	spr4, 4
spr4:
	.long	209
	.globl RTCU
	.section	.sdata.RTCU,"aw"
	.align 2
	.type	RTCU, @object
	.size	RTCU, 4
RTCU:
	.long	208
	.globl rtcu
	.section	.sdata.rtcu,"aw"
	.align 2
	.type	rtcu, @object
	.size	rtcu, 4
rtcu:
	.long	207
	.globl spr0
	.section	.sdata.spr0,"aw"
	.align 2
	.type	spr0, @object
	.size	spr0, 4
spr0:
	.long	206
	.globl MQ
	.section	.sdata.MQ,"aw"
	.align 2
	.type	MQ, @object
	.size	MQ, 4
MQ:
	.long	205
	.globl mq
	.section	.sdata.mq,"aw"
	.align 2
	.type	mq, @object
	.size	mq, 4
mq:
	.long	204
	.globl spr9
	.section	.sdata.spr9,"aw"
	.align 2
	.type	spr9, @object
	.size	spr9, 4
spr9:
	.long	203
	.globl CTR
	.section	.sdata.CTR,"aw"
	.align 2
	.type	CTR, @object
	.size	CTR, 4
CTR:
	.long	202
	.globl ctr
	.section	.sdata.ctr,"aw"
	.align 2
	.type	ctr, @object
	.size	ctr, 4
ctr:
	.long	201
	.globl spr8
	.section	.sdata.spr8,"aw"
	.align 2
	.type	spr8, @object
	.size	spr8, 4
spr8:
	.long	200
	.globl LR
	.section	.sdata.LR,"aw"
	.align 2
	.type	LR, @object
	.size	LR, 4
LR:
	.long	199
	.globl lr
	.section	.sdata.lr,"aw"
	.align 2
	.type	lr, @object
	.size	lr, 4
lr:
	.long	198
	.globl spr1
	.section	.sdata.spr1,"aw"
	.align 2
	.type	spr1, @object
	.size	spr1, 4
spr1:
	.long	197
	.globl XER
	.section	.sdata.XER,"aw"
	.align 2
	.type	XER, @object
	.size	XER, 4
XER:
	.long	196
	.globl xer
	.section	.sdata.xer,"aw"
	.align 2
	.type	xer, @object
	.size	xer, 4
xer:
	.long	195
	.globl RSP
	.section	.sdata.RSP,"aw"
	.align 2
	.type	RSP, @object
	.size	RSP, 4
RSP:
	.long	194
	.globl rsp
	.section	.sdata.rsp,"aw"
	.align 2
	.type	rsp, @object
	.size	rsp, 4
rsp:
	.long	193
	.globl V31
	.section	.sdata.V31,"aw"
	.align 2
	.type	V31, @object
	.size	V31, 4
V31:
	.long	192
	.globl v31
	.section	.sdata.v31,"aw"
	.align 2
	.type	v31, @object
	.size	v31, 4
v31:
	.long	191
	.globl V30
	.section	.sdata.V30,"aw"
	.align 2
	.type	V30, @object
	.size	V30, 4
V30:
	.long	190
	.globl v30
	.section	.sdata.v30,"aw"
	.align 2
	.type	v30, @object
	.size	v30, 4
v30:
	.long	189
	.globl V29
	.section	.sdata.V29,"aw"
	.align 2
	.type	V29, @object
	.size	V29, 4
V29:
	.long	188
	.globl v29
	.section	.sdata.v29,"aw"
	.align 2
	.type	v29, @object
	.size	v29, 4
v29:
	.long	187
	.globl V28
	.section	.sdata.V28,"aw"
	.align 2
	.type	V28, @object
	.size	V28, 4
V28:
	.long	186
	.globl v28
	.section	.sdata.v28,"aw"
	.align 2
	.type	v28, @object
	.size	v28, 4
v28:
	.long	185
	.globl V27
	.section	.sdata.V27,"aw"
	.align 2
	.type	V27, @object
	.size	V27, 4
V27:
	.long	184
	.globl v27
	.section	.sdata.v27,"aw"
	.align 2
	.type	v27, @object
	.size	v27, 4
v27:
	.long	183
	.globl V26
	.section	.sdata.V26,"aw"
	.align 2
	.type	V26, @object
	.size	V26, 4
V26:
	.long	182
	.globl v26
	.section	.sdata.v26,"aw"
	.align 2
	.type	v26, @object
	.size	v26, 4
v26:
	.long	181
	.globl V25
	.section	.sdata.V25,"aw"
	.align 2
	.type	V25, @object
	.size	V25, 4
V25:
	.long	180
	.globl v25
	.section	.sdata.v25,"aw"
	.align 2
	.type	v25, @object
	.size	v25, 4
v25:
	.long	179
	.globl V24
	.section	.sdata.V24,"aw"
	.align 2
	.type	V24, @object
	.size	V24, 4
V24:
	.long	178
	.globl v24
	.section	.sdata.v24,"aw"
	.align 2
	.type	v24, @object
	.size	v24, 4
v24:
	.long	177
	.globl V23
	.section	.sdata.V23,"aw"
	.align 2
	.type	V23, @object
	.size	V23, 4
V23:
	.long	176
	.globl v23
	.section	.sdata.v23,"aw"
	.align 2
	.type	v23, @object
	.size	v23, 4
v23:
	.long	175
	.globl V22
	.section	.sdata.V22,"aw"
	.align 2
	.type	V22, @object
	.size	V22, 4
V22:
	.long	174
	.globl v22
	.section	.sdata.v22,"aw"
	.align 2
	.type	v22, @object
	.size	v22, 4
v22:
	.long	173
	.globl V21
	.section	.sdata.V21,"aw"
	.align 2
	.type	V21, @object
	.size	V21, 4
V21:
	.long	172
	.globl v21
	.section	.sdata.v21,"aw"
	.align 2
	.type	v21, @object
	.size	v21, 4
v21:
	.long	171
	.globl V20
	.section	.sdata.V20,"aw"
	.align 2
	.type	V20, @object
	.size	V20, 4
V20:
	.long	170
	.globl v20
	.section	.sdata.v20,"aw"
	.align 2
	.type	v20, @object
	.size	v20, 4
v20:
	.long	169
	.globl V19
	.section	.sdata.V19,"aw"
	.align 2
	.type	V19, @object
	.size	V19, 4
V19:
	.long	168
	.globl v19
	.section	.sdata.v19,"aw"
	.align 2
	.type	v19, @object
	.size	v19, 4
v19:
	.long	167
	.globl V18
	.section	.sdata.V18,"aw"
	.align 2
	.type	V18, @object
	.size	V18, 4
V18:
	.long	166
	.globl v18
	.section	.sdata.v18,"aw"
	.align 2
	.type	v18, @object
	.size	v18, 4
v18:
	.long	165
	.globl V17
	.section	.sdata.V17,"aw"
	.align 2
	.type	V17, @object
	.size	V17, 4
V17:
	.long	164
	.globl v17
	.section	.sdata.v17,"aw"
	.align 2
	.type	v17, @object
	.size	v17, 4
v17:
	.long	163
	.globl V16
	.section	.sdata.V16,"aw"
	.align 2
	.type	V16, @object
	.size	V16, 4
V16:
	.long	162
	.globl v16
	.section	.sdata.v16,"aw"
	.align 2
	.type	v16, @object
	.size	v16, 4
v16:
	.long	161
	.globl V15
	.section	.sdata.V15,"aw"
	.align 2
	.type	V15, @object
	.size	V15, 4
V15:
	.long	160
	.globl v15
	.section	.sdata.v15,"aw"
	.align 2
	.type	v15, @object
	.size	v15, 4
v15:
	.long	159
	.globl V14
	.section	.sdata.V14,"aw"
	.align 2
	.type	V14, @object
	.size	V14, 4
V14:
	.long	158
	.globl v14
	.section	.sdata.v14,"aw"
	.align 2
	.type	v14, @object
	.size	v14, 4
v14:
	.long	157
	.globl V13
	.section	.sdata.V13,"aw"
	.align 2
	.type	V13, @object
	.size	V13, 4
V13:
	.long	156
	.globl v13
	.section	.sdata.v13,"aw"
	.align 2
	.type	v13, @object
	.size	v13, 4
v13:
	.long	155
	.globl V12
	.section	.sdata.V12,"aw"
	.align 2
	.type	V12, @object
	.size	V12, 4
V12:
	.long	154
	.globl v12
	.section	.sdata.v12,"aw"
	.align 2
	.type	v12, @object
	.size	v12, 4
v12:
	.long	153
	.globl V11
	.section	.sdata.V11,"aw"
	.align 2
	.type	V11, @object
	.size	V11, 4
V11:
	.long	152
	.globl v11
	.section	.sdata.v11,"aw"
	.align 2
	.type	v11, @object
	.size	v11, 4
v11:
	.long	151
	.globl V10
	.section	.sdata.V10,"aw"
	.align 2
	.type	V10, @object
	.size	V10, 4
V10:
	.long	150
	.globl v10
	.section	.sdata.v10,"aw"
	.align 2
	.type	v10, @object
	.size	v10, 4
v10:
	.long	149
	.globl V9
	.section	.sdata.V9,"aw"
	.align 2
	.type	V9, @object
	.size	V9, 4
V9:
	.long	148
	.globl v9
	.section	.sdata.v9,"aw"
	.align 2
	.type	v9, @object
	.size	v9, 4
v9:
	.long	147
	.globl V8
	.section	.sdata.V8,"aw"
	.align 2
	.type	V8, @object
	.size	V8, 4
V8:
	.long	146
	.globl v8
	.section	.sdata.v8,"aw"
	.align 2
	.type	v8, @object
	.size	v8, 4
v8:
	.long	145
	.globl V7
	.section	.sdata.V7,"aw"
	.align 2
	.type	V7, @object
	.size	V7, 4
V7:
	.long	144
	.globl v7
	.section	.sdata.v7,"aw"
	.align 2
	.type	v7, @object
	.size	v7, 4
v7:
	.long	143
	.globl V6
	.section	.sdata.V6,"aw"
	.align 2
	.type	V6, @object
	.size	V6, 4
V6:
	.long	142
	.globl v6
	.section	.sdata.v6,"aw"
	.align 2
	.type	v6, @object
	.size	v6, 4
v6:
	.long	141
	.globl V5
	.section	.sdata.V5,"aw"
	.align 2
	.type	V5, @object
	.size	V5, 4
V5:
	.long	140
	.globl v5
	.section	.sdata.v5,"aw"
	.align 2
	.type	v5, @object
	.size	v5, 4
v5:
	.long	139
	.globl V4
	.section	.sdata.V4,"aw"
	.align 2
	.type	V4, @object
	.size	V4, 4
V4:
	.long	138
	.globl v4
	.section	.sdata.v4,"aw"
	.align 2
	.type	v4, @object
	.size	v4, 4
v4:
	.long	137
	.globl V3
	.section	.sdata.V3,"aw"
	.align 2
	.type	V3, @object
	.size	V3, 4
V3:
	.long	136
	.globl v3
	.section	.sdata.v3,"aw"
	.align 2
	.type	v3, @object
	.size	v3, 4
v3:
	.long	135
	.globl V2
	.section	.sdata.V2,"aw"
	.align 2
	.type	V2, @object
	.size	V2, 4
V2:
	.long	134
	.globl v2
	.section	.sdata.v2,"aw"
	.align 2
	.type	v2, @object
	.size	v2, 4
v2:
	.long	133
	.globl V1
	.section	.sdata.V1,"aw"
	.align 2
	.type	V1, @object
	.size	V1, 4
V1:
	.long	132
	.globl v1
	.section	.sdata.v1,"aw"
	.align 2
	.type	v1, @object
	.size	v1, 4
v1:
	.long	131
	.globl V0
	.section	.sdata.V0,"aw"
	.align 2
	.type	V0, @object
	.size	V0, 4
V0:
	.long	130
	.globl v0
	.section	.sdata.v0,"aw"
	.align 2
	.type	v0, @object
	.size	v0, 4
v0:
	.long	129
	.globl F31
	.section	.sdata.F31,"aw"
	.align 2
	.type	F31, @object
	.size	F31, 4
F31:
	.long	128
	.globl f31
	.section	.sdata.f31,"aw"
	.align 2
	.type	f31, @object
	.size	f31, 4
f31:
	.long	127
	.globl F30
	.section	.sdata.F30,"aw"
	.align 2
	.type	F30, @object
	.size	F30, 4
F30:
	.long	126
	.globl f30
	.section	.sdata.f30,"aw"
	.align 2
	.type	f30, @object
	.size	f30, 4
f30:
	.long	125
	.globl F29
	.section	.sdata.F29,"aw"
	.align 2
	.type	F29, @object
	.size	F29, 4
F29:
	.long	124
	.globl f29
	.section	.sdata.f29,"aw"
	.align 2
	.type	f29, @object
	.size	f29, 4
f29:
	.long	123
	.globl F28
	.section	.sdata.F28,"aw"
	.align 2
	.type	F28, @object
	.size	F28, 4
F28:
	.long	122
	.globl f28
	.section	.sdata.f28,"aw"
	.align 2
	.type	f28, @object
	.size	f28, 4
f28:
	.long	121
	.globl F27
	.section	.sdata.F27,"aw"
	.align 2
	.type	F27, @object
	.size	F27, 4
F27:
	.long	120
	.globl f27
	.section	.sdata.f27,"aw"
	.align 2
	.type	f27, @object
	.size	f27, 4
f27:
	.long	119
	.globl F26
	.section	.sdata.F26,"aw"
	.align 2
	.type	F26, @object
	.size	F26, 4
F26:
	.long	118
	.globl f26
	.section	.sdata.f26,"aw"
	.align 2
	.type	f26, @object
	.size	f26, 4
f26:
	.long	117
	.globl F25
	.section	.sdata.F25,"aw"
	.align 2
	.type	F25, @object
	.size	F25, 4
F25:
	.long	116
	.globl f25
	.section	.sdata.f25,"aw"
	.align 2
	.type	f25, @object
	.size	f25, 4
f25:
	.long	115
	.globl F24
	.section	.sdata.F24,"aw"
	.align 2
	.type	F24, @object
	.size	F24, 4
F24:
	.long	114
	.globl f24
	.section	.sdata.f24,"aw"
	.align 2
	.type	f24, @object
	.size	f24, 4
f24:
	.long	113
	.globl F23
	.section	.sdata.F23,"aw"
	.align 2
	.type	F23, @object
	.size	F23, 4
F23:
	.long	112
	.globl f23
	.section	.sdata.f23,"aw"
	.align 2
	.type	f23, @object
	.size	f23, 4
f23:
	.long	111
	.globl F22
	.section	.sdata.F22,"aw"
	.align 2
	.type	F22, @object
	.size	F22, 4
F22:
	.long	110
	.globl f22
	.section	.sdata.f22,"aw"
	.align 2
	.type	f22, @object
	.size	f22, 4
f22:
	.long	109
	.globl F21
	.section	.sdata.F21,"aw"
	.align 2
	.type	F21, @object
	.size	F21, 4
F21:
	.long	108
	.globl f21
	.section	.sdata.f21,"aw"
	.align 2
	.type	f21, @object
	.size	f21, 4
f21:
	.long	107
	.globl F20
	.section	.sdata.F20,"aw"
	.align 2
	.type	F20, @object
	.size	F20, 4
F20:
	.long	106
	.globl f20
	.section	.sdata.f20,"aw"
	.align 2
	.type	f20, @object
	.size	f20, 4
f20:
	.long	105
	.globl F19
	.section	.sdata.F19,"aw"
	.align 2
	.type	F19, @object
	.size	F19, 4
F19:
	.long	104
	.globl f19
	.section	.sdata.f19,"aw"
	.align 2
	.type	f19, @object
	.size	f19, 4
f19:
	.long	103
	.globl F18
	.section	.sdata.F18,"aw"
	.align 2
	.type	F18, @object
	.size	F18, 4
F18:
	.long	102
	.globl f18
	.section	.sdata.f18,"aw"
	.align 2
	.type	f18, @object
	.size	f18, 4
f18:
	.long	101
	.globl F17
	.section	.sdata.F17,"aw"
	.align 2
	.type	F17, @object
	.size	F17, 4
F17:
	.long	100
	.globl f17
	.section	.sdata.f17,"aw"
	.align 2
	.type	f17, @object
	.size	f17, 4
f17:
	.long	99
	.globl F16
	.section	.sdata.F16,"aw"
	.align 2
	.type	F16, @object
	.size	F16, 4
F16:
	.long	98
	.globl f16
	.section	.sdata.f16,"aw"
	.align 2
	.type	f16, @object
	.size	f16, 4
f16:
	.long	97
	.globl F15
	.section	.sdata.F15,"aw"
	.align 2
	.type	F15, @object
	.size	F15, 4
F15:
	.long	96
	.globl f15
	.section	.sdata.f15,"aw"
	.align 2
	.type	f15, @object
	.size	f15, 4
f15:
	.long	95
	.globl F14
	.section	.sdata.F14,"aw"
	.align 2
	.type	F14, @object
	.size	F14, 4
F14:
	.long	94
	.globl f14
	.section	.sdata.f14,"aw"
	.align 2
	.type	f14, @object
	.size	f14, 4
f14:
	.long	93
	.globl F13
	.section	.sdata.F13,"aw"
	.align 2
	.type	F13, @object
	.size	F13, 4
F13:
	.long	92
	.globl f13
	.section	.sdata.f13,"aw"
	.align 2
	.type	f13, @object
	.size	f13, 4
f13:
	.long	91
	.globl F12
	.section	.sdata.F12,"aw"
	.align 2
	.type	F12, @object
	.size	F12, 4
F12:
	.long	90
	.globl f12
	.section	.sdata.f12,"aw"
	.align 2
	.type	f12, @object
	.size	f12, 4
f12:
	.long	89
	.globl F11
	.section	.sdata.F11,"aw"
	.align 2
	.type	F11, @object
	.size	F11, 4
F11:
	.long	88
	.globl f11
	.section	.sdata.f11,"aw"
	.align 2
	.type	f11, @object
	.size	f11, 4
f11:
	.long	87
	.globl F10
	.section	.sdata.F10,"aw"
	.align 2
	.type	F10, @object
	.size	F10, 4
F10:
	.long	86
	.globl f10
	.section	.sdata.f10,"aw"
	.align 2
	.type	f10, @object
	.size	f10, 4
f10:
	.long	85
	.globl F9
	.section	.sdata.F9,"aw"
	.align 2
	.type	F9, @object
	.size	F9, 4
F9:
	.long	84
	.globl f9
	.section	.sdata.f9,"aw"
	.align 2
	.type	f9, @object
	.size	f9, 4
f9:
	.long	83
	.globl F8
	.section	.sdata.F8,"aw"
	.align 2
	.type	F8, @object
	.size	F8, 4
F8:
	.long	82
	.globl f8
	.section	.sdata.f8,"aw"
	.align 2
	.type	f8, @object
	.size	f8, 4
f8:
	.long	81
	.globl F7
	.section	.sdata.F7,"aw"
	.align 2
	.type	F7, @object
	.size	F7, 4
F7:
	.long	80
	.globl f7
	.section	.sdata.f7,"aw"
	.align 2
	.type	f7, @object
	.size	f7, 4
f7:
	.long	79
	.globl F6
	.section	.sdata.F6,"aw"
	.align 2
	.type	F6, @object
	.size	F6, 4
F6:
	.long	78
	.globl f6
	.section	.sdata.f6,"aw"
	.align 2
	.type	f6, @object
	.size	f6, 4
f6:
	.long	77
	.globl F5
	.section	.sdata.F5,"aw"
	.align 2
	.type	F5, @object
	.size	F5, 4
F5:
	.long	76
	.globl f5
	.section	.sdata.f5,"aw"
	.align 2
	.type	f5, @object
	.size	f5, 4
f5:
	.long	75
	.globl F4
	.section	.sdata.F4,"aw"
	.align 2
	.type	F4, @object
	.size	F4, 4
F4:
	.long	74
	.globl f4
	.section	.sdata.f4,"aw"
	.align 2
	.type	f4, @object
	.size	f4, 4
f4:
	.long	73
	.globl F3
	.section	.sdata.F3,"aw"
	.align 2
	.type	F3, @object
	.size	F3, 4
F3:
	.long	72
	.globl f3
	.section	.sdata.f3,"aw"
	.align 2
	.type	f3, @object
	.size	f3, 4
f3:
	.long	71
	.globl F2
	.section	.sdata.F2,"aw"
	.align 2
	.type	F2, @object
	.size	F2, 4
F2:
	.long	70
	.globl f2
	.section	.sdata.f2,"aw"
	.align 2
	.type	f2, @object
	.size	f2, 4
f2:
	.long	69
	.globl F1
	.section	.sdata.F1,"aw"
	.align 2
	.type	F1, @object
	.size	F1, 4
F1:
	.long	68
	.globl f1
	.section	.sdata.f1,"aw"
	.align 2
	.type	f1, @object
	.size	f1, 4
f1:
	.long	67
	.globl F0
	.section	.sdata.F0,"aw"
	.align 2
	.type	F0, @object
	.size	F0, 4
F0:
	.long	66
	.globl f0
	.section	.sdata.f0,"aw"
	.align 2
	.type	f0, @object
	.size	f0, 4
f0:
	.long	65
	.globl R31
	.section	.sdata.R31,"aw"
	.align 2
	.type	R31, @object
	.size	R31, 4
R31:
	.long	64
	.globl r31
	.section	.sdata.r31,"aw"
	.align 2
	.type	r31, @object
	.size	r31, 4
r31:
	.long	63
	.globl R30
	.section	.sdata.R30,"aw"
	.align 2
	.type	R30, @object
	.size	R30, 4
R30:
	.long	62
	.globl r30
	.section	.sdata.r30,"aw"
	.align 2
	.type	r30, @object
	.size	r30, 4
r30:
	.long	61
	.globl R29
	.section	.sdata.R29,"aw"
	.align 2
	.type	R29, @object
	.size	R29, 4
R29:
	.long	60
	.globl r29
	.section	.sdata.r29,"aw"
	.align 2
	.type	r29, @object
	.size	r29, 4
r29:
	.long	59
	.globl R28
	.section	.sdata.R28,"aw"
	.align 2
	.type	R28, @object
	.size	R28, 4
R28:
	.long	58
	.globl r28
	.section	.sdata.r28,"aw"
	.align 2
	.type	r28, @object
	.size	r28, 4
r28:
	.long	57
	.globl R27
	.section	.sdata.R27,"aw"
	.align 2
	.type	R27, @object
	.size	R27, 4
R27:
	.long	56
	.globl r27
	.section	.sdata.r27,"aw"
	.align 2
	.type	r27, @object
	.size	r27, 4
r27:
	.long	55
	.globl R26
	.section	.sdata.R26,"aw"
	.align 2
	.type	R26, @object
	.size	R26, 4
R26:
	.long	54
	.globl r26
	.section	.sdata.r26,"aw"
	.align 2
	.type	r26, @object
	.size	r26, 4
r26:
	.long	53
	.globl R25
	.section	.sdata.R25,"aw"
	.align 2
	.type	R25, @object
	.size	R25, 4
R25:
	.long	52
	.globl r25
	.section	.sdata.r25,"aw"
	.align 2
	.type	r25, @object
	.size	r25, 4
r25:
	.long	51
	.globl R24
	.section	.sdata.R24,"aw"
	.align 2
	.type	R24, @object
	.size	R24, 4
R24:
	.long	50
	.globl r24
	.section	.sdata.r24,"aw"
	.align 2
	.type	r24, @object
	.size	r24, 4
r24:
	.long	49
	.globl R23
	.section	.sdata.R23,"aw"
	.align 2
	.type	R23, @object
	.size	R23, 4
R23:
	.long	48
	.globl r23
	.section	.sdata.r23,"aw"
	.align 2
	.type	r23, @object
	.size	r23, 4
r23:
	.long	47
	.globl R22
	.section	.sdata.R22,"aw"
	.align 2
	.type	R22, @object
	.size	R22, 4
R22:
	.long	46
	.globl r22
	.section	.sdata.r22,"aw"
	.align 2
	.type	r22, @object
	.size	r22, 4
r22:
	.long	45
	.globl R21
	.section	.sdata.R21,"aw"
	.align 2
	.type	R21, @object
	.size	R21, 4
R21:
	.long	44
	.globl r21
	.section	.sdata.r21,"aw"
	.align 2
	.type	r21, @object
	.size	r21, 4
r21:
	.long	43
	.globl R20
	.section	.sdata.R20,"aw"
	.align 2
	.type	R20, @object
	.size	R20, 4
R20:
	.long	42
	.globl r20
	.section	.sdata.r20,"aw"
	.align 2
	.type	r20, @object
	.size	r20, 4
r20:
	.long	41
	.globl R19
	.section	.sdata.R19,"aw"
	.align 2
	.type	R19, @object
	.size	R19, 4
R19:
	.long	40
	.globl r19
	.section	.sdata.r19,"aw"
	.align 2
	.type	r19, @object
	.size	r19, 4
r19:
	.long	39
	.globl R18
	.section	.sdata.R18,"aw"
	.align 2
	.type	R18, @object
	.size	R18, 4
R18:
	.long	38
	.globl r18
	.section	.sdata.r18,"aw"
	.align 2
	.type	r18, @object
	.size	r18, 4
r18:
	.long	37
	.globl R17
	.section	.sdata.R17,"aw"
	.align 2
	.type	R17, @object
	.size	R17, 4
R17:
	.long	36
	.globl r17
	.section	.sdata.r17,"aw"
	.align 2
	.type	r17, @object
	.size	r17, 4
r17:
	.long	35
	.globl R16
	.section	.sdata.R16,"aw"
	.align 2
	.type	R16, @object
	.size	R16, 4
R16:
	.long	34
	.globl r16
	.section	.sdata.r16,"aw"
	.align 2
	.type	r16, @object
	.size	r16, 4
r16:
	.long	33
	.globl R15
	.section	.sdata.R15,"aw"
	.align 2
	.type	R15, @object
	.size	R15, 4
R15:
	.long	32
	.globl r15
	.section	.sdata.r15,"aw"
	.align 2
	.type	r15, @object
	.size	r15, 4
r15:
	.long	31
	.globl R14
	.section	.sdata.R14,"aw"
	.align 2
	.type	R14, @object
	.size	R14, 4
R14:
	.long	30
	.globl r14
	.section	.sdata.r14,"aw"
	.align 2
	.type	r14, @object
	.size	r14, 4
r14:
	.long	29
	.globl R13
	.section	.sdata.R13,"aw"
	.align 2
	.type	R13, @object
	.size	R13, 4
R13:
	.long	28
	.globl r13
	.section	.sdata.r13,"aw"
	.align 2
	.type	r13, @object
	.size	r13, 4
r13:
	.long	27
	.globl R12
	.section	.sdata.R12,"aw"
	.align 2
	.type	R12, @object
	.size	R12, 4
R12:
	.long	26
	.globl r12
	.section	.sdata.r12,"aw"
	.align 2
	.type	r12, @object
	.size	r12, 4
r12:
	.long	25
	.globl R11
	.section	.sdata.R11,"aw"
	.align 2
	.type	R11, @object
	.size	R11, 4
R11:
	.long	24
	.globl r11
	.section	.sdata.r11,"aw"
	.align 2
	.type	r11, @object
	.size	r11, 4
r11:
	.long	23
	.globl R10
	.section	.sdata.R10,"aw"
	.align 2
	.type	R10, @object
	.size	R10, 4
R10:
	.long	22
	.globl r10
	.section	.sdata.r10,"aw"
	.align 2
	.type	r10, @object
	.size	r10, 4
r10:
	.long	21
	.globl R9
	.section	.sdata.R9,"aw"
	.align 2
	.type	R9, @object
	.size	R9, 4
R9:
	.long	20
	.globl r9
	.section	.sdata.r9,"aw"
	.align 2
	.type	r9, @object
	.size	r9, 4
r9:
	.long	19
	.globl R8
	.section	.sdata.R8,"aw"
	.align 2
	.type	R8, @object
	.size	R8, 4
R8:
	.long	18
	.globl r8
	.section	.sdata.r8,"aw"
	.align 2
	.type	r8, @object
	.size	r8, 4
r8:
	.long	17
	.globl R7
	.section	.sdata.R7,"aw"
	.align 2
	.type	R7, @object
	.size	R7, 4
R7:
	.long	16
	.globl r7
	.section	.sdata.r7,"aw"
	.align 2
	.type	r7, @object
	.size	r7, 4
r7:
	.long	15
	.globl R6
	.section	.sdata.R6,"aw"
	.align 2
	.type	R6, @object
	.size	R6, 4
R6:
	.long	14
	.globl r6
	.section	.sdata.r6,"aw"
	.align 2
	.type	r6, @object
	.size	r6, 4
r6:
	.long	13
	.globl R5
	.section	.sdata.R5,"aw"
	.align 2
	.type	R5, @object
	.size	R5, 4
R5:
	.long	12
	.globl r5
	.section	.sdata.r5,"aw"
	.align 2
	.type	r5, @object
	.size	r5, 4
r5:
	.long	11
	.globl R4
	.section	.sdata.R4,"aw"
	.align 2
	.type	R4, @object
	.size	R4, 4
R4:
	.long	10
	.globl r4
	.section	.sdata.r4,"aw"
	.align 2
	.type	r4, @object
	.size	r4, 4
r4:
	.long	9
	.globl R3
	.section	.sdata.R3,"aw"
	.align 2
	.type	R3, @object
	.size	R3, 4
R3:
	.long	8
	.globl r3
	.section	.sdata.r3,"aw"
	.align 2
	.type	r3, @object
	.size	r3, 4
r3:
	.long	7
	.globl R2
	.section	.sdata.R2,"aw"
	.align 2
	.type	R2, @object
	.size	R2, 4
R2:
	.long	6
	.globl r2
	.section	.sdata.r2,"aw"
	.align 2
	.type	r2, @object
	.size	r2, 4
r2:
	.long	5
	.globl R1
	.section	.sdata.R1,"aw"
	.align 2
	.type	R1, @object
	.size	R1, 4
R1:
	.long	4
	.globl r1
	.section	.sdata.r1,"aw"
	.align 2
	.type	r1, @object
	.size	r1, 4
r1:
	.long	3
	.globl R0
	.section	.sdata.R0,"aw"
	.align 2
	.type	R0, @object
	.size	R0, 4
R0:
	.long	2
	.globl r0
	.section	.sdata.r0,"aw"
	.align 2
	.type	r0, @object
	.size	r0, 4
r0:
	.long	1
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
