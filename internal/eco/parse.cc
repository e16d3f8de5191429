#include "internal/eco/parse.h"

#include <array>
#include <optional>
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

// ignoredCommands are recognised and change nothing: modes, output,
// placement, routing, checks and timing that a place-and-route run of the
// script would do around the netlist changes.
constexpr std::array<std::string_view, 12> ignoredCommands = {
    "setecomode", "getecomode", "puts",          "echo",        "set",        "refineplace",
    "ecoroute",   "checkplace", "legalizeplace", "checkdesign", "timedesign", "reporttiming",
};

bool ignored(std::string_view lowerName) {
  for (std::string_view c : ignoredCommands) {
    if (c == lowerName) return true;
  }
  return false;
}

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

// parseOne builds the operation of one command that is neither catch nor
// ignored; name is its first word lower-cased. op's storage is reused.
Status parseOne(int line, const std::vector<std::string>& words, const std::string& raw, std::string_view name,
                Op& op) {
  op.Line = line;
  op.Kind = KindIgnore;
  op.Optional = false;
  op.Module.clear();
  op.Cell.clear();
  op.Inst.clear();
  op.Term.clear();
  op.Net.clear();
  op.Raw.assign(raw);

  // Only the first three positional words are ever used; the count decides
  // whether the command is well formed.
  std::array<const std::string*, 3> pos{};
  size_t npos = 0;
  bool cellGiven = false, instGiven = false;
  std::string optBuf;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.empty() || w[0] != '-') {
      if (npos < pos.size()) pos[npos] = &w;
      ++npos;
      continue;
    }
    std::string_view opt = lowerInto(optBuf, w);
    size_t takes = 0;
    std::string* into = nullptr;
    if (opt == "-cell") {
      takes = 1;
      into = &op.Cell;
      cellGiven = true;
    } else if (opt == "-inst") {
      takes = 1;
      into = &op.Inst;
      instGiven = true;
    } else if (opt == "-modulebased") {
      takes = 1;
      into = &op.Module;
    } else if (opt == "-ori" || opt == "-bus" || opt == "-loc" || opt == "-port" || opt == "-place_status") {
      takes = 1;
    } else if (opt == "-pin") {
      takes = 2;
    } else if (opt == "-verbose" || opt == "-physical" || opt == "-nonewport" || opt == "-honordonttouch" ||
               opt == "-dontsnaptoplacementgrid") {
      takes = 0;
    } else {
      return Errorf("line %d: unknown option %s in %q", line, opt, raw);
    }
    if (i + takes >= words.size()) return Errorf("line %d: option %s needs a value", line, opt);
    if (into != nullptr) into->assign(words[i + 1]);
    i += takes;
  }

  auto positional = [&](size_t k) -> const std::string& { return *pos[k]; };
  if (name == "attachterm") {
    if (npos != 3) return Errorf("line %d: attachTerm needs <inst> <term> <net>", line);
    op.Kind = KindAttachTerm;
    op.Inst.assign(positional(0));
    op.Term.assign(positional(1));
    op.Net.assign(positional(2));
  } else if (name == "detachterm") {
    if (npos != 2 && npos != 3) return Errorf("line %d: detachTerm needs <inst> <term> [<net>]", line);
    op.Kind = KindDetachTerm;
    op.Inst.assign(positional(0));
    op.Term.assign(positional(1));
    if (npos == 3) op.Net.assign(positional(2));
  } else if (name == "addnet") {
    if (npos != 1) return Errorf("line %d: addNet needs exactly one net name", line);
    op.Kind = KindAddNet;
    op.Net.assign(positional(0));
  } else if (name == "addinst") {
    if (!cellGiven || !instGiven) return Errorf("line %d: addInst needs -inst and -cell", line);
    op.Kind = KindAddInst;
  } else if (name == "deleteinst") {
    if (npos != 1) return Errorf("line %d: deleteInst needs one instance name", line);
    op.Kind = KindDeleteInst;
    op.Inst.assign(positional(0));
  } else if (name == "deletenet") {
    if (npos != 1) return Errorf("line %d: deleteNet needs one net name", line);
    op.Kind = KindDeleteNet;
    op.Net.assign(positional(0));
  } else {
    return Errorf("line %d: unsupported ECO command %q", line, words[0]);
  }
  return {};
}

void ignoreOp(const tcl::Command& c, Op& op) {
  op = Op{};
  op.Line = c.Line;
  op.Raw = c.Raw;
}

Status parseCommand(const tcl::Command& c, int depth, std::vector<Op>& out);

// parseCatch appends the operations of a catch body, all optional and all
// on the catch's line. depth counts the catches around this one.
Status parseCatch(const tcl::Command& c, int depth, std::vector<Op>& out) {
  if (c.Words.size() < 2) return Errorf("line %d: catch needs a braced command", c.Line);
  if (depth >= kMaxCatchDepth) {
    return Errorf("line %d: catch nested more than %d deep", c.Line, kMaxCatchDepth);
  }
  auto inner = tcl::Split(c.Words[1]);
  if (!inner) return Errorf("line %d: %v", c.Line, inner.error());
  size_t first = out.size();
  for (tcl::Command& ic : *inner) {
    ic.Line = c.Line;
    if (auto st = parseCommand(ic, depth + 1, out); !st) return st;
  }
  for (size_t k = first; k < out.size(); ++k) out[k].Optional = true;
  return {};
}

Status parseCommand(const tcl::Command& c, int depth, std::vector<Op>& out) {
  std::string buf;
  std::string_view name = lowerInto(buf, c.Words[0]);
  if (name == "catch") return parseCatch(c, depth, out);
  Op op;
  if (ignored(name)) {
    ignoreOp(c, op);
  } else if (auto st = parseOne(c.Line, c.Words, c.Raw, name, op); !st) {
    return st;
  }
  out.push_back(std::move(op));
  return {};
}

// parseSingle parses one outer command: a catch's operations go to body
// (and it returns false), any other command's operation to op (true).
Result<bool> parseSingle(const tcl::Command& c, std::string& nameBuf, Op& op, std::vector<Op>& body) {
  std::string_view name = lowerInto(nameBuf, c.Words[0]);
  if (name == "catch") {
    if (auto st = parseCatch(c, 0, body); !st) return std::unexpected(st.error());
    return false;
  }
  if (ignored(name)) {
    ignoreOp(c, op);
    return true;
  }
  if (auto st = parseOne(c.Line, c.Words, c.Raw, name, op); !st) return std::unexpected(st.error());
  return true;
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
  std::string nameBuf;
  for (;;) {
    if (next_ < pending_.size()) {
      op = std::move(pending_[next_++]);
      return true;
    }
    pending_.clear();
    next_ = 0;
    auto more = sc_.Next(cmd_);
    if (!more) {
      splitFailed_ = true;
      return more;
    }
    if (!*more) return false;
    auto single = parseSingle(cmd_, nameBuf, op, pending_);
    if (!single) return single;
    if (*single) return true;
  }
}

Status Stream::Drain() {
  pending_.clear();
  next_ = 0;
  Op op;
  std::string nameBuf;
  std::optional<tarsil::text::Error> parseErr;
  for (;;) {
    auto more = sc_.Next(cmd_);
    if (!more) {
      splitFailed_ = true;
      return std::unexpected(more.error());
    }
    if (!*more) break;
    if (parseErr) continue;
    pending_.clear();
    if (auto single = parseSingle(cmd_, nameBuf, op, pending_); !single) parseErr = single.error();
  }
  pending_.clear();
  if (parseErr) return std::unexpected(*parseErr);
  return {};
}

}  // namespace eco
