// Links of GNU-assembled objects and archives run by the request entry
// with every phase of this build, up to the point where the output would
// be written: a hook sees the linker there, and the link map is read back.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"
#include "link_map.h"
#include "symbols.h"

namespace vx::linker::testing {

struct Source {
  const char* name;
  const char* text;
  bool member = false;                // goes into "lib.a" instead of being a project file
  std::vector<uint8_t> comment = {};  // the compiler's ".comment", when given
};

class LinkedSources : public LinkInputs {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    panels_.linker.generateLinkMap = 1;
  }

  // Assembles and adds the sources (archive members last, in one archive),
  // links and returns the request's answer. `inspect` sees the linker where
  // the output would be written.
  int32_t LinkSources(const std::vector<Source>& sources, std::function<void(Linker&)> inspect = {},
                      bool little = false) {
    std::vector<std::string> members;
    for (const Source& s : sources) {
      std::string o = Asm(s.name, s.text, little);
      if (!s.comment.empty()) AddComment(o, s.comment);
      if (s.member)
        members.push_back(o);
      else
        AddStub(o);
    }
    if (!members.empty()) AddStub(Archive("lib.a", members));
    Install(panels_);
    look_ = std::move(inspect);
    looked_ = false;
    firstEvent_ = host_.events().size();
    const auto& r = RunLink([](Linker& lk) {
      OpenLink(lk);
      ReadInputs(lk);
      StripDeadCode(lk);
      LayOut(lk);
      looked_ = true;
      if (look_) look_(lk);
      FlushLinkMap(lk);
      FatalAbort(lk);
    });
    return r.doneResult;
  }

  // The map's lines without their CR LF.
  std::vector<std::string> MapLines() const {
    std::ifstream in(Out("app.MAP"), std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  // The reference tree and not-found lines, with the objects' folder left
  // out of the file names.
  std::vector<std::string> Tree() const {
    std::vector<std::string> out;
    std::string folder = scratch_.path().string() + "/";
    for (std::string l : MapLines()) {
      if (l.rfind("Link map of", 0) == 0) continue;
      if (l.empty()) break;  // the section layouts follow the tree
      for (size_t p; (p = l.find(folder)) != std::string::npos;) l.erase(p, folder.size());
      while (!l.empty() && l.back() == ' ') l.pop_back();
      out.push_back(l);
    }
    return out;
  }

  static bool IsLive(Linker& lk, const char* name) {
    LinkSymbol* s = LookupAnyName(lk, name);
    return s != nullptr && s->elfSymbol != nullptr && (s->elfSymbol->st_other & kSymLive) != 0;
  }

  static inline std::function<void(Linker&)> look_;
  static inline bool looked_ = false;
};

}  // namespace vx::linker::testing
