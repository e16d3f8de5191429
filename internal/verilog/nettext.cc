// Reading connection text: identifiers, net references and their selects,
// constants.
#include "internal/verilog/nettext.h"

#include <string>

#include "tarsil/text/strings.h"

namespace verilog {

namespace {

constexpr bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// isSelectChar: a byte inside the brackets of a select that SimpleNet takes.
constexpr bool isSelectChar(unsigned char c) {
  // Blanks, parentheses and brackets are not select bytes, so a[(1)] and m[a b] fail SimpleNet.
  // '\' comes in through IsWordChar, so a[\b] passes.
  return IsWordChar(c) || c == ':' || c == '+' || c == '-' || c == '*';
}

// normConst drops blanks around and every "_", and folds letter case.
std::string normConst(std::string_view text) {
  // Example: " 1_'B_0 " trims to 1_'B_0, drops its underscores to 1'B0 and folds to 1'b0. Text
  // made only of blanks or underscores ends up empty.
  std::string s;
  for (char ch : tarsil::text::TrimSpace(text)) {
    if (ch != '_') s.push_back(ch);
  }
  return tarsil::text::ToLower(s);
}

}  // namespace

bool PlainIdent(std::string_view s) {
  if (s.empty() || !IsIdentStart(static_cast<unsigned char>(s[0]))) return false;
  for (char ch : s.substr(1)) {
    if (!IsIdentChar(static_cast<unsigned char>(ch))) return false;
  }
  return true;
}

bool SimpleNet(std::string_view t) {
  // Escaped names are left to NameAt and RefOf. The first byte may be a digit, so a bare 0 passes
  // here.
  if (t.empty() || t[0] == '\\') return false;
  unsigned char c0 = static_cast<unsigned char>(t[0]);
  if (!isLetter(c0) && !IsDigit(c0) && c0 != '_') return false;
  size_t i = 1;
  while (i < t.size() && IsWordChar(static_cast<unsigned char>(t[i]))) ++i;
  // Past the name, the rest must be whole groups, each '[' then at least one select byte then ']'.
  // data[] and a[1 fail the closing check, and a[1]x fails the opening one.
  while (i < t.size()) {
    if (t[i] != '[') return false;
    size_t j = i + 1;
    while (j < t.size() && isSelectChar(static_cast<unsigned char>(t[j]))) ++j;
    if (j == i + 1 || j >= t.size() || t[j] != ']') return false;
    i = j + 1;
  }
  return true;
}

std::pair<std::string_view, bool> bitBase(std::string_view name) {
  size_t p = 0;
  std::string_view base;
  if (name.starts_with('\\')) {
    // An escaped name runs to its blank, and a select after that blank
    // belongs to it: \a.b [0] is bit 0 of \a.b, while \d[3] is one name.
    NameSel n = NameAt(name, p);
    if (!n.HasSel || n.Bad) return {{}, false};
    base = n.Name;
    // NameAt allowed only blanks between the name and its '[', so a search from the name's end
    // finds that bracket. In \a[1] [0] the [1] stays inside the base, and the select starts at the
    // second '['.
    p = name.find('[', base.size());
  } else {
    p = name.find('[');
    if (p == std::string_view::npos || p == 0) return {{}, false};
    base = name.substr(0, p);
    if (!SimpleNet(base)) return {{}, false};
  }
  size_t i = p;
  // After the base, only bracket pairing is checked, not what lies inside. So m[a b] gives (m,
  // true), while a byte outside any pair, as in d[3]x, fails.
  while (i < name.size()) {
    if (name[i] != '[') return {{}, false};
    size_t close = name.find(']', i + 1);
    if (close == std::string_view::npos) return {{}, false};
    i = close + 1;
  }
  return {base, true};
}

std::string_view Canonical(std::string_view id) {
  // \n1 becomes n1. \a.b keeps its backslash because '.' is not an identifier byte, and a lone
  // backslash is left as it is.
  if (id.size() > 1 && id[0] == '\\' && PlainIdent(id.substr(1))) return id.substr(1);
  return id;
}

NameSel NameAt(std::string_view t, size_t& i) {
  NameSel n;
  size_t start = i;
  if (i < t.size() && t[i] == '\\') {
    ++i;
    while (i < t.size() && !IsEscapeEnd(static_cast<unsigned char>(t[i]))) ++i;
    if (i == start + 1) {
      i = start;
      return n;
    }
  } else if (i < t.size() && IsIdentStart(static_cast<unsigned char>(t[i]))) {
    while (i < t.size() && IsWordChar(static_cast<unsigned char>(t[i]))) ++i;
  } else {
    return n;
  }
  n.Name = t.substr(start, i - start);
  size_t j = i;
  while (j < t.size() && IsEscapeEnd(static_cast<unsigned char>(t[j]))) ++j;
  if (j < t.size() && t[j] == '[') {
    size_t close = t.find(']', j);
    n.HasSel = true;
    if (close == std::string_view::npos) {
      n.Bad = true;
      return n;
    }
    n.Sel = t.substr(j + 1, close - j - 1);
    i = close + 1;
  } else if (n.Name[0] == '\\' && i < t.size()) {
    i = j;  // the blank that ends an escaped name belongs to it
  }
  return n;
}

NetRef RefOf(std::string_view text) {
  if (text.empty()) return {};
  if (text[0] == '\\') {
    size_t end = 0;
    NameSel n = NameAt(text, end);
    if (n.Name.empty()) return {};
    end = n.Name.size();
    std::string_view sel = tarsil::text::TrimSpace(text.substr(end));
    // Putting a letter in front lets SimpleNet check the select groups. \a.b [0] [1] leaves [0]
    // [1], and x[0] [1] fails at the blank; a rest that does not open with '[' fails as well.
    if (!sel.empty() && (sel.front() != '[' || !SimpleNet("x" + std::string(sel)))) return {};
    return NetRef{.Base = Canonical(n.Name), .Sel = sel, .Ok = true};
  }
  // A SimpleNet that starts with a digit, such as 0, is a constant, not a net. Sel keeps its
  // brackets here, unlike NameAt's Sel, because ConstSel expects them.
  if (!SimpleNet(text) || IsDigit(static_cast<unsigned char>(text[0]))) return {};
  size_t br = text.find('[');
  if (br == std::string_view::npos) return NetRef{.Base = text, .Sel = {}, .Ok = true};
  return NetRef{.Base = text.substr(0, br), .Sel = text.substr(br), .Ok = true};
}

bool ConstSel(std::string_view s, int64_t& lo, int64_t& hi) {
  if (s.size() < 3 || s.front() != '[' || s.back() != ']') return false;
  s = s.substr(1, s.size() - 2);
  auto num = [](std::string_view t, int64_t& v) {
    // At most 12 decimal digits keeps v below 10^12, so int64 cannot overflow. Signs, blanks and
    // nested selects such as [3][1] (inner text 3][1) fail.
    if (t.empty() || t.size() > 12) return false;
    v = 0;
    for (char ch : t) {
      if (!IsDigit(static_cast<unsigned char>(ch))) return false;
      v = v * 10 + (ch - '0');
    }
    return true;
  };
  size_t colon = s.find(':');
  if (colon == std::string_view::npos) {
    if (!num(s, lo)) return false;
    hi = lo;
    return true;
  }
  if (!num(s.substr(0, colon), lo) || !num(s.substr(colon + 1), hi)) return false;
  if (lo > hi) std::swap(lo, hi);
  return true;
}

bool SelOverlap(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty() || a == b) return true;
  int64_t alo, ahi, blo, bhi;
  // A select that is not constant, such as [i], may be any bit, so the answer stays true. For
  // constants, [0:7] against [8] gives 0<=8 but 8<=7, which is false.
  if (!ConstSel(a, alo, ahi) || !ConstSel(b, blo, bhi)) return true;
  return alo <= bhi && blo <= ahi;
}

bool SameNetPart(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  NetRef ra = RefOf(a), rb = RefOf(b);
  if (ra.Ok && rb.Ok) return ra.Base == rb.Base && SelOverlap(ra.Sel, rb.Sel);
  // When neither text is a net, they match if any canonical base is shared: {a, b} and {c, \b }
  // share b. Constants give no identifiers, so two unequal constants never match.
  if (!ra.Ok && !rb.Ok) {
    bool hit = false;
    Bases(a, [&](std::string_view x) { Bases(b, [&](std::string_view y) { hit = hit || x == y; }); });
    return hit;
  }
  // When only one side is a net, its base is looked for among the other side's bases and selects
  // are not compared, so g[1] matches {a, g[0]}.
  NetRef r = ra.Ok ? ra : rb;
  bool hit = false;
  Bases(ra.Ok ? b : a, [&](std::string_view x) { hit = hit || x == r.Base; });
  return hit;
}

bool SameNet(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  NetRef ra = RefOf(a), rb = RefOf(b);
  // Selects are compared as written, so g[1:0] and g[0:1] differ, while g and \g  match through
  // Canonical.
  return ra.Ok && rb.Ok && ra.Base == rb.Base && ra.Sel == rb.Sel;
}

bool PlainNet(std::string_view text) {
  if (SimpleNet(text)) return true;
  if (text.size() < 2 || text[0] != '\\') return false;
  // An escaped name, alone or with one select after its blank.
  size_t end = 0;
  NameSel n = NameAt(text, end);
  if (n.Name.size() < 2) return false;
  for (char ch : n.Name) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Blanks already end the name, but other control bytes and DEL would stay in it, so they are
    // refused here.
    if (c <= ' ' || c == 0x7f) return false;
  }
  // Either the escaped name is the whole text (\d[0], with no blank), or one closed select follows
  // that RefOf accepts. \a with only a trailing blank, \a [3 and \a [0] [1] all fail.
  return n.Name.size() == text.size() || (n.HasSel && RefOf(text).Ok);
}

bool IsConstZero(std::string_view text) {
  std::string s = normConst(text);
  // An empty result counts as zero. Only these width-1 spellings and a bare 0 match, so 2'b00 is
  // not zero.
  return s.empty() || s == "0" || s == "1'b0" || s == "1'd0" || s == "1'h0" || s == "1'b0;";
}

bool IsConstOne(std::string_view text) {
  std::string s = normConst(text);
  // Unlike IsConstZero, this takes no trailing ';' and no empty text, so 1'b1; is neither zero nor
  // one.
  return s == "1" || s == "1'b1" || s == "1'd1" || s == "1'h1";
}

}  // namespace verilog
