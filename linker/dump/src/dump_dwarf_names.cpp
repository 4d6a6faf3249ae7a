// Names of DWARF 1 codes: those of the DWARF Version 1 standard, with the
// attribute forms spelt out where one attribute comes in several forms,
// and the additions the tool chain's compiler and assembler emit.
#include "dump_dwarf_names.h"

#include <cstddef>
#include <iterator>

namespace vx::linker::dwarf {
namespace {

// Turns numeric codes into constant strings by two kinds of lookup. Families whose codes run
// densely from 0 are arrays of strings that Index reads by position, while sparse families are
// arrays of Name that Find searches. A miss in either gives the text the caller passed for unknown
// codes, so the public functions return printable text for any input and no null. The tables are
// constexpr and the results are string literals, so callers may keep the pointers and must not
// free them.
struct Name {
  uint32_t code;
  const char* name;
};

// Linear search, so the table needs no sorting; if a code stood twice, the earlier entry would
// win. N comes from the array type, so a table can grow without a count to update.
template <size_t N>
const char* Find(const Name (&table)[N], uint32_t code, const char* unknown) {
  for (const Name& n : table)
    if (n.code == code) return n.name;
  return unknown;
}

// The position is the tag code, so order matters: 0x11 is TAG_compile_unit. The nullptr entries at
// 0x08, 0x09 and 0x0E hold the places of codes without a name; removing one would shift the names
// after it.
constexpr const char* kTags[] = {
    "TAG_padding",           "TAG_array_type",         "TAG_class_type",
    "TAG_entry_point",       "TAG_enumeration_type",   "TAG_formal_parameter",
    "TAG_global_subroutine", "TAG_global_variable",    nullptr,
    nullptr,                 "TAG_label",              "TAG_lexical_block",
    "TAG_local_variable",    "TAG_member",             nullptr,
    "TAG_pointer_type",      "TAG_reference_type",     "TAG_compile_unit",
    "TAG_string_type",       "TAG_structure_type",     "TAG_subroutine",
    "TAG_subroutine_type",   "TAG_typedef",            "TAG_union_type",
    "TAG_unspecified_parameters", "TAG_variant",       "TAG_common_block",
    "TAG_common_inclusion",  "TAG_inheritance",        "TAG_inlined_subroutine",
    "TAG_module",            "TAG_ptr_to_member_type", "TAG_set_type",
    "TAG_subrange_type",     "TAG_with_stmt",
};
// The last code is 0x22, TAG_with_stmt, which makes 0x23 entries. An entry dropped or added by
// mistake stops the build here, but two swapped entries would not.
static_assert(std::size(kTags) == 0x23);

// The low four bits of a DWARF 1 attribute code give the form of its value, and the rest gives the
// attribute. 0x01C5 and 0x01C8 are thus one attribute, as 2-byte data and as a string. Entries
// hold the full code, so a known attribute in an unlisted form counts as unknown. AT_mangled
// stands for two codes, so a name does not always lead back to one code.
constexpr Name kAttributes[] = {
    {0x0012, "AT_sibling"},
    {0x0023, "AT_location"},
    {0x0038, "AT_name"},
    {0x0055, "AT_fund_type"},
    {0x0063, "AT_mod_fund_type"},
    {0x0072, "AT_user_def_type"},
    {0x0083, "AT_mod_u_d_type"},
    {0x0095, "AT_ordering"},
    {0x00A3, "AT_subscr_data"},
    {0x00B6, "AT_byte_size"},
    {0x00C5, "AT_bit_offset"},
    {0x00D6, "AT_bit_size"},
    {0x00F4, "AT_element_list"},
    {0x0106, "AT_stmt_list"},
    {0x0111, "AT_low_pc"},
    {0x0121, "AT_high_pc"},
    {0x0136, "AT_language"},
    {0x0142, "AT_member"},
    {0x0152, "AT_discr"},
    {0x0163, "AT_discr_value"},
    {0x0193, "AT_string_length"},
    {0x01A2, "AT_common_reference"},
    {0x01B8, "AT_comp_dir"},
    {0x01C3, "AT_const_value_block2"},
    {0x01C4, "AT_const_value_block4"},
    {0x01C5, "AT_const_value_data2"},
    {0x01C6, "AT_const_value_data4"},
    {0x01C7, "AT_const_value_data8"},
    {0x01C8, "AT_const_value_string"},
    {0x01D2, "AT_containing_type"},
    {0x01E1, "AT_default_value_addr"},
    {0x01E5, "AT_default_value_data2"},
    {0x01E6, "AT_default_value_data4"},
    {0x01E7, "AT_default_value_data8"},
    {0x01E8, "AT_default_value_string"},
    {0x01F3, "AT_friends"},
    {0x0208, "AT_inline"},
    {0x0218, "AT_is_optional"},
    {0x0222, "AT_lower_bound_ref"},
    {0x0225, "AT_lower_bound_data2"},
    {0x0226, "AT_lower_bound_data4"},
    {0x0227, "AT_lower_bound_data8"},
    {0x0238, "AT_program"},
    {0x0248, "AT_private"},
    {0x0258, "AT_producer"},
    {0x0268, "AT_protected"},
    {0x0278, "AT_prototyped"},
    {0x0288, "AT_public"},
    {0x0293, "AT_pure_virtual_block2"},
    {0x0298, "AT_pure_virtual"},
    {0x02A3, "AT_return_addr"},
    {0x02B2, "AT_abstract_origin"},
    {0x02C6, "AT_start_scope"},
    {0x02E6, "AT_stride_size"},
    {0x02F2, "AT_upper_bound_ref"},
    {0x02F5, "AT_upper_bound_data2"},
    {0x02F6, "AT_upper_bound_data4"},
    {0x02F7, "AT_upper_bound_data8"},
    {0x0303, "AT_virtual_block2"},
    {0x0308, "AT_virtual"},
    {0x0508, "AT_mangled"},
    {0x2008, "AT_mangled"},
    {0x2013, "AT_restore_SP"},
    {0x2022, "AT_global_ref"},
    {0x2038, "AT_global_ref_by_name"},
    {0x2343, "AT_DWARF2_location"},
    {0x8006, "AT_source_file_names"},
    {0x8016, "AT_src_info"},
    {0x8026, "AT_mac_info"},
    {0x8036, "AT_src_coords"},
    {0x8041, "AT_body_begin"},
    {0x8051, "AT_body_end"},
    {0x8106, "AT_source_info"},
};

// Codes 1 to 26 skip 19, and the next group starts at 0x8008; an array indexed by code would be
// nearly all holes, hence the searched table.
constexpr Name kFundamentalTypes[] = {
    {1, "FT_char"},
    {2, "FT_signed_char"},
    {3, "FT_unsigned_char"},
    {4, "FT_short"},
    {5, "FT_signed_short"},
    {6, "FT_unsigned_short"},
    {7, "FT_integer"},
    {8, "FT_signed_integer"},
    {9, "FT_unsigned_integer"},
    {10, "FT_long"},
    {11, "FT_signed_long"},
    {12, "FT_unsigned_long"},
    {13, "FT_pointer"},
    {14, "FT_float"},
    {15, "FT_dbl_prec_float"},
    {16, "FT_ext_prec_float"},
    {17, "FT_complex"},
    {18, "FT_dbl_prec_complex"},
    {20, "FT_void"},
    {21, "FT_boolean"},
    {22, "FT_ext_prec_complex"},
    {23, "FT_label"},
    {24, "FT_KV_long_long"},
    {25, "FT_KV_signed_long_long"},
    {26, "FT_KV_unsigned_long_long"},
    {0x8008, "FT_long_long"},
    {0x8108, "FT_signed_long_long"},
    {0x8208, "FT_unsigned_long_long"},
    {0x9001, "FT_int8"},
    {0x9101, "FT_signed_int8"},
    {0x9201, "FT_unsigned_int8"},
    {0x9302, "FT_int16"},
    {0x9402, "FT_signed_int16"},
    {0x9502, "FT_unsigned_int16"},
    {0x9604, "FT_int32"},
    {0x9704, "FT_signed_int32"},
    {0x9804, "FT_unsigned_int32"},
    {0x9908, "FT_int64"},
    {0x9A08, "FT_signed_int64"},
    {0x9B08, "FT_signed_int64"},
    {0xA004, "FT_real32"},
    {0xA108, "FT_real64"},
    {0xA20C, "FT_real96"},
    {0xA310, "FT_real128"},
    {0xAC00, "FT_vec2x32float"},
};

// The register operations 0x50 to 0x6F are absent here because LocationOpName answers them before
// it searches this table.
constexpr Name kLocationOps[] = {
    {1, "OP_REG"},     {2, "OP_BASEREG"}, {3, "OP_ADDR"},    {4, "OP_CONST"},
    {5, "OP_DEREF2"},  {6, "OP_DEREF4"},  {7, "OP_ADD"},     {0x80, "OP_FPREG"},
    {0x81, "OP_FPDREG"}, {0x82, "OP_DREF8"}, {0x93, "DW_OP_piece"},
};

// Entry i names code 0x50 + i. LocationOpName reads this array without a null test, so all 32
// places must be filled; the fixed bound would turn a missing string into a null pointer.
constexpr const char* kRegisterOps[32] = {
    "DW_OP_reg0",  "DW_OP_reg1",  "DW_OP_reg2",  "DW_OP_reg3",  "DW_OP_reg4",  "DW_OP_reg5",
    "DW_OP_reg6",  "DW_OP_reg7",  "DW_OP_reg8",  "DW_OP_reg9",  "DW_OP_reg10", "DW_OP_reg11",
    "DW_OP_reg12", "DW_OP_reg13", "DW_OP_reg14", "DW_OP_reg15", "DW_OP_reg16", "DW_OP_reg17",
    "DW_OP_reg18", "DW_OP_reg19", "DW_OP_reg20", "DW_OP_reg21", "DW_OP_reg22", "DW_OP_reg23",
    "DW_OP_reg24", "DW_OP_reg25", "DW_OP_reg26", "DW_OP_reg27", "DW_OP_reg28", "DW_OP_reg29",
    "DW_OP_reg30", "DW_OP_reg31",
};

// Codes 0 to 8 without holes, so 0 is a valid format here, unlike in the language and modifier
// tables.
constexpr const char* kFormats[] = {
    "FMT_FT_C_C", "FMT_FT_C_X", "FMT_FT_X_C", "FMT_FT_X_X", "FMT_UT_C_C",
    "FMT_UT_C_X", "FMT_UT_X_C", "FMT_UT_X_X", "FMT_ET",
};

// Code 0 has no name; the nullptr keeps LANG_C89 at 1 and LANG_MODULA2 at 10.
constexpr const char* kLanguages[] = {
    nullptr,        "LANG_C89",      "LANG_C",         "LANG_ADA83",
    "LANG_C_PLUS_PLUS", "LANG_COBOL74", "LANG_COBOL85", "LANG_FORTRAN77",
    "LANG_FORTRAN90", "LANG_PASCAL83", "LANG_MODULA2",
};

constexpr const char* kModifiers[] = {
    nullptr, "MOD_pointer_to", "MOD_reference_to", "MOD_const", "MOD_volatile",
};

template <size_t N>
const char* Index(const char* const (&table)[N], uint32_t code, const char* unknown) {
  // The range test must come first, as it guards the array access. For kTags, 0x23 fails the range
  // test and 0x08 meets a nullptr; both give the unknown text.
  return code < N && table[code] != nullptr ? table[code] : unknown;
}

}  // namespace

const char* TagName(uint32_t tag) { return Index(kTags, tag, "TAG_<unknown>"); }

const char* AttributeName(uint32_t attribute) {
  // Pass the code with its form bits still in place: 0x0038 finds AT_name, but 0x0030 finds
  // nothing.
  return Find(kAttributes, attribute, "AT_<unknown>");
}

const char* FundamentalTypeName(uint32_t type) {
  return Find(kFundamentalTypes, type, "FT_<unknown>");
}

const char* LocationOpName(uint32_t op) {
  // The bounds match the 32 entries of kRegisterOps: 0x53 gives index 3, DW_OP_reg3, and 0x6F
  // gives index 31. Other codes go on to the search.
  if (op >= 0x50 && op <= 0x6F) return kRegisterOps[op - 0x50];
  return Find(kLocationOps, op, "OP_<unknown>");
}

const char* SubscriptFormatName(uint32_t format) {
  return Index(kFormats, format, "FMT_<unknown>");
}

const char* LanguageName(uint32_t language) {
  return Index(kLanguages, language, "LANG_<unknown>");
}

const char* ModifierName(uint32_t modifier) {
  return Index(kModifiers, modifier, "MOD_<unknown>");
}

}  // namespace vx::linker::dwarf
