// A project in the in-memory Visual Studio and a user who answers the
// add-in's dialogs and message boxes from a script.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog_model.h"
#include "vx/vs/model.h"

namespace vx::addin::testing {

inline vs::ProjectData MarkedProject(std::vector<std::wstring> configs = {L"Debug", L"Release"}) {
  vs::ProjectData d;
  d.name = L"game";
  d.fullName = L"C:\\p\\game.vcproj";
  d.uniqueName = L"game.vcproj";
  d.configurations = std::move(configs);
  d.activeConfiguration = d.configurations.empty() ? L"" : d.configurations.front();
  d.globals[L"Varnixcraft Project"] = {std::wstring(L"1.1"), true};
  d.globals[L"VX:Target"] = {std::wstring(L"GCN"), true};
  return d;
}

struct ProjectFixture {
  explicit ProjectFixture(vs::ProjectData data = MarkedProject())
      : store(std::make_shared<vs::MemoryProjectStore>(std::move(data))), project(vs::MakeProject(store)) {}
  vs::ProjectData& data() { return store->data(); }
  void Set(const std::wstring& name, const std::wstring& value, bool persists = true) {
    data().globals[name] = {value, persists};
  }
  // The text of a Global, "<absent>" when there is none.
  std::wstring Get(const std::wstring& name) {
    const std::wstring* text = data().Text(name);
    return text ? *text : L"<absent>";
  }
  bool Persists(const std::wstring& name) { return data().globals.at(name).persists; }

  std::shared_ptr<vs::MemoryProjectStore> store;
  std::unique_ptr<vs::Project> project;
};

// Runs each dialog with the next step of the script: the step sees the
// initialised dialog and acts as the user. Message boxes answer in turn.
class ScriptedUi : public ui::ModalUi {
 public:
  using Step = std::function<void(ui::Dialog&)>;

  int RunModal(ui::Dialog& dialog) override {
    dialogs.push_back(dialog.templateId());
    dialog.OnInitDialog();
    captions.push_back(dialog.caption());
    if (steps.empty()) throw std::logic_error("no script step for dialog " + std::to_string(dialog.templateId()));
    Step step = std::move(steps.front());
    steps.pop_front();
    step(dialog);
    if (!dialog.ended()) throw std::logic_error("the script left dialog " + std::to_string(dialog.templateId()) + " open");
    return dialog.result();
  }
  int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
    boxes.push_back({text, caption, style});
    if (answers.empty()) throw std::logic_error("no answer for message box \"" + caption + "\"");
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  struct Box {
    std::string text, caption;
    unsigned style;
  };
  std::deque<Step> steps;
  std::deque<int> answers;
  std::vector<int> dialogs;
  std::vector<std::string> captions;
  std::vector<Box> boxes;
};

}  // namespace vx::addin::testing
