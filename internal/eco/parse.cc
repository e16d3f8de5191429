// Parsing ECO script commands into operations, from split commands or streamed from the text.
#include "internal/eco/parse.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "tarsil/text/format.h"
#include "tarsil/text/strings.h"

namespace eco {

using tarsil::text::Errorf;
using tarsil::text::Result;
using tarsil::text::Status;

std::string_view String(Kind k) {
  switch (k) {
    case KindIgnore: return "ignore";
    case KindAddInst: return "addInst";
    case KindAddNet: return "addNet";
    case KindAttachTerm: return "attachTerm";
    case KindDetachTerm: return "detachTerm";
    case KindDeleteInst: return "deleteInst";
    case KindDeleteNet: return "deleteNet";
  }
  return "?";
}

namespace {

// copyBytes is memcpy for the short names and texts of a script, without a
// call.
inline void copyBytes(char* d, const char* s, size_t n) {
  if (n > 16) {
    for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(d + k, s + k, 16);
    std::memcpy(d + n - 16, s + n - 16, 16);
  } else if (n >= 8) {
    uint64_t a, b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

// setTo makes dst hold v. Operations are filled in place, so dst almost
// always has room already, and then this is only the copy, where assign
// would take the general path of replace. (The size is v's, never the one
// handed to the callback: g++ 12 passes the grown capacity there.)
inline void setTo(std::string& dst, std::string_view v) {
  if (v.empty()) {
    dst.clear();
    return;
  }
  dst.resize_and_overwrite(v.size(), [v](char* p, size_t) {
    copyBytes(p, v.data(), v.size());
    return v.size();
  });
}

// What a command's first word names.
enum class Name : uint8_t { Other, Catch, Ignored, AttachTerm, DetachTerm, AddNet, AddInst, DeleteInst, DeleteNet };

// What an option word is: a field it fills, or how many words it takes.
enum class Opt : uint8_t { Unknown, Cell, Inst, Module, Value, Pin, Flag };

// lowerInto lower-cases w into buf. Names are almost always ASCII, which
// takes no allocation; anything else goes through Unicode case mapping.
std::string_view lowerInto(std::string& buf, std::string_view w) {
  buf.resize(w.size());
  char* out = buf.data();
  for (size_t i = 0; i < w.size(); ++i) {
    auto c = static_cast<unsigned char>(w[i]);
    if (c >= 0x80) {
      buf = tarsil::text::ToLower(w);
      return buf;
    }
    out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : static_cast<char>(c);
  }
  return buf;
}

// kNames are the commands by their lower-case names. The ignored ones are
// recognised and change nothing: modes, output, placement, routing, checks
// and timing that a place-and-route run of the script would do around the
// netlist changes.
constexpr std::pair<std::string_view, Name> kNames[] = {
    {"catch", Name::Catch},
    {"attachterm", Name::AttachTerm},
    {"detachterm", Name::DetachTerm},
    {"addnet", Name::AddNet},
    {"addinst", Name::AddInst},
    {"deleteinst", Name::DeleteInst},
    {"deletenet", Name::DeleteNet},
    {"setecomode", Name::Ignored},
    {"getecomode", Name::Ignored},
    {"puts", Name::Ignored},
    {"echo", Name::Ignored},
    {"set", Name::Ignored},
    {"refineplace", Name::Ignored},
    {"ecoroute", Name::Ignored},
    {"checkplace", Name::Ignored},
    {"legalizeplace", Name::Ignored},
    {"checkdesign", Name::Ignored},
    {"timedesign", Name::Ignored},
    {"reporttiming", Name::Ignored},
};

constexpr std::pair<std::string_view, Opt> kOptions[] = {
    {"-cell", Opt::Cell},
    {"-inst", Opt::Inst},
    {"-modulebased", Opt::Module},
    {"-ori", Opt::Value},
    {"-bus", Opt::Value},
    {"-loc", Opt::Value},
    {"-port", Opt::Value},
    {"-place_status", Opt::Value},
    {"-pin", Opt::Pin},
    {"-verbose", Opt::Flag},
    {"-physical", Opt::Flag},
    {"-nonewport", Opt::Flag},
    {"-honordonttouch", Opt::Flag},
    {"-dontsnaptoplacementgrid", Opt::Flag},
};

// lookup finds word in any letter case among table's lower-case names.
template <typename T, size_t N>
[[gnu::noinline]] T lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view word, T none) {
  std::string buf;
  std::string_view lower = lowerInto(buf, word);
  for (const auto& [name, v] : table) {
    if (name == lower) return v;
  }
  return none;
}

// commandName and option first try the spellings that scripts written by
// the tool use, so that the usual word is neither lower-cased nor looked
// up in a list.
inline Name commandName(std::string_view w) {
  if (w.size() == 10) {
    if (w == "attachTerm") return Name::AttachTerm;
    if (w == "detachTerm") return Name::DetachTerm;
    if (w == "deleteInst") return Name::DeleteInst;
  } else if (w == "addNet") {
    return Name::AddNet;
  } else if (w == "addInst") {
    return Name::AddInst;
  } else if (w == "deleteNet") {
    return Name::DeleteNet;
  }
  return lookup(kNames, w, Name::Other);
}

inline Opt option(std::string_view w) {
  if (w == "-moduleBased") return Opt::Module;
  if (w.size() == 5) {
    if (w == "-cell") return Opt::Cell;
    if (w == "-inst") return Opt::Inst;
  }
  return lookup(kOptions, w, Opt::Unknown);
}

// The errors of parseOne, built apart from it, as they are rare.
[[gnu::cold, gnu::noinline]] Status unknownOption(int line, std::string_view opt, std::string_view raw) {
  std::string buf;
  return Errorf("line %d: unknown option %s in %q", line, lowerInto(buf, opt), raw);
}

[[gnu::cold, gnu::noinline]] Status needsValue(int line, std::string_view opt) {
  std::string buf;
  return Errorf("line %d: option %s needs a value", line, lowerInto(buf, opt));
}

// A word that Tcl would substitute names nothing by itself: taken as
// written, "$net" or "[get_nets x]" would edit a net of that name.
[[gnu::cold, gnu::noinline]] Status substitution(int line, char kind, std::string_view raw) {
  if (kind == '[') {
    return Errorf("line %d: command substitution is not supported (brace a name that holds '['): %q", line, raw);
  }
  return Errorf("line %d: variable substitution is not supported (brace a name that holds '$'): %q", line, raw);
}

[[gnu::cold, gnu::noinline]] Status malformed(int line, Name name, std::string_view first) {
  switch (name) {
    case Name::AttachTerm: return Errorf("line %d: attachTerm needs <inst> <term> <net>", line);
    case Name::DetachTerm: return Errorf("line %d: detachTerm needs <inst> <term> [<net>]", line);
    case Name::AddNet: return Errorf("line %d: addNet needs exactly one net name", line);
    case Name::AddInst: return Errorf("line %d: addInst needs -inst and -cell", line);
    case Name::DeleteInst: return Errorf("line %d: deleteInst needs one instance name", line);
    case Name::DeleteNet: return Errorf("line %d: deleteNet needs one net name", line);
    default: break;
  }
  // gen -format opensta writes OpenSTA's network edits, which only OpenSTA runs.
  for (std::string_view sta : {"connect_pin", "disconnect_pin", "make_instance", "make_net", "delete_instance",
                               "delete_net", "replace_cell"}) {
    if (first == sta) {
      return Errorf("line %d: unsupported ECO command %q: this is an OpenSTA script; source it in OpenSTA (sta) "
                    "instead",
                    line, first);
    }
  }
  return Errorf("line %d: unsupported ECO command %q", line, first);
}

// parseOne builds the operation of one command that is neither catch nor
// ignored, in op, whose storage is reused. Words are Command's strings or
// CommandView's views; on an error op is left as it was. (Its choices are
// chains of tests, in the order of how often scripts make them, rather than
// switches.)
template <typename W>
Status parseOne(int line, std::span<const W> words, std::string_view raw, Name name, Op& op) {
  // The fields are gathered as views and each is set once at the end.
  std::string_view module, cell, inst, term, net;
  // Only the first three positional words are ever used; the count decides
  // whether the command is well formed.
  size_t pos[3] = {0, 0, 0};
  size_t npos = 0;
  bool cellGiven = false, instGiven = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view w = words[i];
    if (w.empty() || w[0] != '-') {
      if (npos < 3) pos[npos] = i;
      ++npos;
      continue;
    }
    size_t takes = 1;
    std::string_view* into = nullptr;
    const Opt opt = option(w);
    if (opt == Opt::Module) {
      into = &module;
    } else if (opt == Opt::Cell) {
      into = &cell;
      cellGiven = true;
    } else if (opt == Opt::Inst) {
      into = &inst;
      instGiven = true;
    } else if (opt == Opt::Pin) {
      takes = 2;
    } else if (opt == Opt::Flag) {
      takes = 0;
    } else if (opt == Opt::Unknown) {
      return unknownOption(line, w, raw);
    }
    if (i + takes >= words.size()) return needsValue(line, w);
    if (into != nullptr) *into = words[i + 1];
    i += takes;
  }

  Kind kind;
  if (name == Name::AttachTerm && npos == 3) {
    kind = KindAttachTerm;
    inst = words[pos[0]];
    term = words[pos[1]];
    net = words[pos[2]];
  } else if (name == Name::DetachTerm && (npos == 2 || npos == 3)) {
    kind = KindDetachTerm;
    inst = words[pos[0]];
    term = words[pos[1]];
    if (npos == 3) net = words[pos[2]];
  } else if (name == Name::AddNet && npos == 1) {
    kind = KindAddNet;
    net = words[pos[0]];
  } else if (name == Name::AddInst && cellGiven && instGiven) {
    kind = KindAddInst;
  } else if (name == Name::DeleteInst && npos == 1) {
    kind = KindDeleteInst;
    inst = words[pos[0]];
  } else if (name == Name::DeleteNet && npos == 1) {
    kind = KindDeleteNet;
    net = words[pos[0]];
  } else {
    return malformed(line, name, words[0]);
  }
  op.Line = line;
  op.Kind = kind;
  op.Optional = false;
  setTo(op.Module, module);
  setTo(op.Cell, cell);
  setTo(op.Inst, inst);
  setTo(op.Term, term);
  setTo(op.Net, net);
  setTo(op.Raw, raw);
  return {};
}

void ignoreOp(int line, std::string_view raw, Op& op) {
  op.Line = line;
  op.Kind = KindIgnore;
  op.Optional = false;
  op.Module.clear();
  op.Cell.clear();
  op.Inst.clear();
  op.Term.clear();
  op.Net.clear();
  setTo(op.Raw, raw);
}

// parseInto appends the operation of a command that is not catch.
template <typename W>
Status parseInto(int line, std::span<const W> words, std::string_view raw, Name name, std::vector<Op>& out) {
  Op& op = out.emplace_back();
  if (name == Name::Ignored) {
    ignoreOp(line, raw, op);
    return {};
  }
  auto st = parseOne(line, words, raw, name, op);
  if (!st) out.pop_back();
  return st;
}

// checkCatch reports a catch that has no body or nests too deeply; depth
// counts the catches around this one.
Status checkCatch(int line, size_t nwords, int depth) {
  if (nwords < 2) return Errorf("line %d: catch needs a braced command", line);
  if (depth >= kMaxCatchDepth) return Errorf("line %d: catch nested more than %d deep", line, kMaxCatchDepth);
  return {};
}

void markOptional(std::vector<Op>& out, size_t first) {
  for (size_t k = first; k < out.size(); ++k) out[k].Optional = true;
}

Status parseCommand(const tcl::Command& c, int depth, std::vector<Op>& out);

// parseCatch appends the operations of a catch body, all optional and all
// on the catch's line.
Status parseCatch(const tcl::Command& c, int depth, std::vector<Op>& out) {
  if (auto st = checkCatch(c.Line, c.Words.size(), depth); !st) return st;
  auto inner = tcl::Split(c.Words[1]);
  if (!inner) return Errorf("line %d: %v", c.Line, inner.error());
  size_t first = out.size();
  for (tcl::Command& ic : *inner) {
    ic.Line = c.Line;
    if (auto st = parseCommand(ic, depth + 1, out); !st) return st;
  }
  markOptional(out, first);
  return {};
}

Status parseCommand(const tcl::Command& c, int depth, std::vector<Op>& out) {
  if (c.Subst != 0) return substitution(c.Line, c.Subst, c.Raw);
  Name name = commandName(c.Words[0]);
  if (name == Name::Catch) return parseCatch(c, depth, out);
  return parseInto(c.Line, std::span<const std::string>(c.Words), c.Raw, name, out);
}

// parseCatchView is parseCatch for a command read by NextView. The body is
// read one command at a time, yet, as Split of the whole body would, an
// error in splitting it comes before any error in parsing it.
Status parseCatchView(int line, std::span<const std::string_view> words, int depth, std::vector<Op>& out) {
  if (auto st = checkCatch(line, words.size(), depth); !st) return st;
  tcl::Scanner sc(words[1]);
  tcl::CommandView ic;
  std::optional<tarsil::text::Error> parseErr;
  const size_t first = out.size();
  for (;;) {
    auto more = sc.NextView(ic);
    if (!more) return Errorf("line %d: %v", line, more.error());
    if (!*more) break;
    if (parseErr) continue;
    if (ic.Subst != 0) {
      parseErr = substitution(line, ic.Subst, ic.Raw).error();
      continue;
    }
    Name name = commandName(ic.Words[0]);
    auto st = name == Name::Catch ? parseCatchView(line, ic.Words, depth + 1, out)
                                  : parseInto(line, ic.Words, ic.Raw, name, out);
    if (!st) parseErr = std::move(st.error());
  }
  if (parseErr) return std::unexpected(std::move(*parseErr));
  markOptional(out, first);
  return {};
}

}  // namespace

Result<std::vector<Op>> Parse(const std::vector<tcl::Command>& cmds) {
  std::vector<Op> out;
  out.reserve(cmds.size());
  for (const tcl::Command& c : cmds) {
    if (c.Words.empty()) continue;
    if (auto st = parseCommand(c, 0, out); !st) return std::unexpected(st.error());
  }
  return out;
}

Result<bool> Stream::Next(Op& op) {
  auto more = next(op);
  if (more || splitFailed_) return more;
  if (auto rest = Drain(); !rest && splitFailed_) return std::unexpected(rest.error());
  return more;
}

Result<bool> Stream::next(Op& op) {
  for (;;) {
    if (!pending_.empty()) {
      if (next_ < pending_.size()) {
        // A swap rather than a move, so that op's storage is reused.
        std::swap(op, pending_[next_++]);
        return true;
      }
      pending_.clear();
      next_ = 0;
    }
    auto more = sc_.NextView(cmd_);
    if (!more) {
      splitFailed_ = true;
      return more;
    }
    if (!*more) return false;
    if (cmd_.Subst != 0) return std::unexpected(substitution(cmd_.Line, cmd_.Subst, cmd_.Raw).error());
    const std::span<const std::string_view> words = cmd_.Words;
    Name name = commandName(words[0]);
    if (name == Name::Catch) {
      if (auto st = parseCatchView(cmd_.Line, words, 0, pending_); !st) return std::unexpected(st.error());
      continue;
    }
    if (name == Name::Ignored) {
      ignoreOp(cmd_.Line, cmd_.Raw, op);
      return true;
    }
    if (auto st = parseOne(cmd_.Line, words, cmd_.Raw, name, op); !st) return std::unexpected(st.error());
    return true;
  }
}

Status Stream::Drain() {
  pending_.clear();
  next_ = 0;
  std::optional<tarsil::text::Error> parseErr;
  for (;;) {
    auto more = sc_.NextView(cmd_);
    if (!more) {
      splitFailed_ = true;
      return std::unexpected(more.error());
    }
    if (!*more) break;
    if (parseErr) continue;
    pending_.clear();
    if (cmd_.Subst != 0) {
      parseErr = substitution(cmd_.Line, cmd_.Subst, cmd_.Raw).error();
      continue;
    }
    const std::span<const std::string_view> words = cmd_.Words;
    Name name = commandName(words[0]);
    auto st = name == Name::Catch ? parseCatchView(cmd_.Line, words, 0, pending_)
                                  : parseInto(cmd_.Line, words, cmd_.Raw, name, pending_);
    if (!st) parseErr = st.error();
  }
  pending_.clear();
  if (parseErr) return std::unexpected(*parseErr);
  return {};
}

}  // namespace eco
