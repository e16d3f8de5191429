#ifndef INTERNAL_ECO_SUBSTRING_INDEX_H_
#define INTERNAL_ECO_SUBSTRING_INDEX_H_

// SubstringIndex answers "does this text occur anywhere in that text" for
// many queries on one large text that does not change. The first queries
// scan the text; later ones first look at the sets of the text's 1- to
// 3-byte pieces (exact) and a hashed set of its 4-byte pieces (which can only
// rule a needle out), and what those cannot settle goes to a suffix array
// built in linear time once scans have cost as much. The answers are always
// those of std::string_view::find.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eco {

class SubstringIndex {
 public:
  // Build takes the text; the tables are built by the queries that need them.
  void Build(std::string text);

  // Contains reports whether needle occurs in the text as a plain substring;
  // the empty needle occurs.
  [[nodiscard]] bool Contains(std::string_view needle);

 private:
  bool scan(std::string_view needle);

  std::string text_;
  uint32_t queries_ = 0;
  uint32_t scans_ = 0;
  std::vector<uint64_t> short_;  // bit per 1-, 2- and 3-byte piece, exact
  std::vector<uint64_t> quad_;   // bit per hash of a 4-byte piece
  int quadBits_ = 0;             // quad_ holds 2^quadBits_ bits
  std::vector<int32_t> sa_;      // suffix start offsets in ascending suffix order
  bool grams_ = false;
  bool sorted_ = false;
};

// SuffixArray returns the start offsets of the suffixes of text in
// ascending byte order (unsigned), built by induced sorting. The text must
// be shorter than 2 GiB.
std::vector<int32_t> SuffixArray(std::string_view text);

}  // namespace eco

#endif  // INTERNAL_ECO_SUBSTRING_INDEX_H_
