// The host object: plug-in loading, the request driver and the end-of-request
// checks (leaks, locks, open files, texts not given back).
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "vx/ide_host/host.h"
#include "internal.h"

namespace vx::host {

namespace {

// Runs plug-in entry points for a host and records what each run leaves behind. A plug-in comes
// from a shared library or as a plain function and is kept by name. A run makes its host and
// plug-in current for the calling thread, calls the entry, then sweeps the heap, the open files
// and the lent texts, turning leftovers into events. The current request number ties blocks and
// events to their run, so it must stay set until that sweep is done.
thread_local Host* tHost = nullptr;
thread_local Plugin* tPlugin = nullptr;

}  // namespace

Panel* Project::FindPanel(const std::string& name) {
  for (Panel& p : panels)
    if (p.name == name) return &p;
  return nullptr;
}

ProjectFile* Project::File(int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(files.size())) return nullptr;
  return &files[static_cast<size_t>(number)];
}

std::span<const uint8_t> Plugin::Resource(const std::string& type, int32_t id) const {
  for (const ResourceImage& r : resources)
    if (r.type == type && r.id == id) return r.bytes;
  return {};
}

Host::Host()
    : heap_(std::make_unique<HandleHeap>(*this)), files_(std::make_unique<FileSystem>(*this)) {}

Host::~Host() {
  // Otherwise Current() on this thread would go on handing out the destroyed host.
  if (tHost == this) tHost = nullptr;
  files_->CloseAll();
  // Plug-in libraries stay loaded: a plug-in's module state may still be
  // referenced by another host in the same process, and unloading would hide
  // the names in sanitizer reports.
}

Host& Host::Current() {
  if (tHost != nullptr) return *tHost;
  static Host processHost;
  return processHost;
}

Plugin* Host::CurrentPlugin() { return tPlugin; }

Plugin& Host::LoadPlugin(const std::string& name, const std::string& path) {
  if (FindPlugin(name) != nullptr) throw HostError("plug-in '" + name + "' is loaded already");
  // RTLD_NOW resolves function references here, so a missing one fails the load and not a call in
  // the middle of a request. RTLD_LOCAL keeps one plug-in's symbols from satisfying another's;
  // each of them exports a `main`.
  void* lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    const char* why = ::dlerror();
    throw HostError("cannot load plug-in '" + path + "': " + (why ? why : "unknown reason"));
  }
  auto entry = reinterpret_cast<EntryFn>(::dlsym(lib, "main"));
  if (entry == nullptr) throw HostError("plug-in '" + path + "' exports no entry 'main'");
  auto p = std::make_unique<Plugin>();
  p->name = name;
  p->path = path;
  p->library = lib;
  p->entry = entry;
  // Resource images are exported as VXResource_<type>_<id> with a size word
  // beside them; the description resource is the one the host knows.
  const std::pair<const char*, int32_t> known[] = {{"MACRSRC", 101}};
  for (auto [type, id] : known) {
    std::string sym = "VXResource_" + std::string(type) + "_" + std::to_string(id);
    auto* bytes = static_cast<const uint8_t*>(::dlsym(lib, sym.c_str()));
    auto* size = static_cast<const uint32_t*>(::dlsym(lib, (sym + "_Size").c_str()));
    // Both symbols must be there. The image is a view of the library's own memory, which holds
    // because the library is not unloaded.
    if (bytes != nullptr && size != nullptr) p->resources.push_back({type, id, {bytes, *size}});
  }
  // An option panel edits the panel named by its drop-in name.
  using NameFn = int16_t (*)(const char**);
  if (auto name = reinterpret_cast<NameFn>(::dlsym(lib, "VXPlugin_GetDropInName"))) {
    const char* text = nullptr;
    if (name(&text) == 0 && text != nullptr) p->panelName = text;
  }
  // The vector owns pointers, so the reference returned stays good when later plug-ins make it
  // grow.
  plugins_.push_back(std::move(p));
  return *plugins_.back();
}

Plugin& Host::AddPlugin(const std::string& name, EntryFn entry,
                        std::vector<ResourceImage> resources) {
  if (FindPlugin(name) != nullptr) throw HostError("plug-in '" + name + "' is loaded already");
  auto p = std::make_unique<Plugin>();
  p->name = name;
  p->entry = entry;
  p->resources = std::move(resources);
  plugins_.push_back(std::move(p));
  return *plugins_.back();
}

Plugin* Host::FindPlugin(const std::string& name) {
  for (auto& p : plugins_)
    if (p->name == name) return p.get();
  return nullptr;
}

// The running plug-in comes first, so a caller that takes the first match prefers its resources;
// the others follow in the order they were added.
std::vector<const Plugin*> Host::ResourceSearchOrder() const {
  std::vector<const Plugin*> order;
  if (tPlugin != nullptr) order.push_back(tPlugin);
  for (const auto& p : plugins_)
    if (p.get() != tPlugin) order.push_back(p.get());
  return order;
}

int32_t Host::AddFile(ProjectFile file) {
  project_.files.push_back(std::move(file));
  return static_cast<int32_t>(project_.files.size() - 1);
}

// Replaces all three records: current and original get the bytes, factory gets as many zeros (4
// bytes in, 4 zero bytes there). Owner::Host keeps the blocks out of the end-of-request frees and
// leak reports, and passing false for `counted` keeps them out of the allocation counters and the
// fault plan. Handles to the old records go stale.
Panel& Host::SetPanel(const std::string& name, std::span<const uint8_t> bytes) {
  Panel* p = project_.FindPanel(name);
  if (p == nullptr) {
    project_.panels.push_back({name});
    p = &project_.panels.back();
  }
  for (Block** b : {&p->current, &p->original, &p->factory}) {
    if (*b != nullptr) heap_->Free(*b);
    *b = nullptr;
  }
  VXErr err;
  p->current = heap_->AllocateCopy(bytes, Owner::Host, "panel record", &err, false);
  p->original = heap_->AllocateCopy(bytes, Owner::Host, "saved panel record", &err, false);
  p->factory = heap_->AllocateCopy(std::vector<uint8_t>(bytes.size()), Owner::Host,
                                   "factory panel record", &err, false);
  return *p;
}

void Host::SetPanelRecord(const std::string& name, Block* Panel::*which,
                          std::span<const uint8_t> bytes) {
  Panel* p = project_.FindPanel(name);
  // A new panel starts with three zeroed records of this size, so the two not named by `which`
  // match the new one in length.
  if (p == nullptr) p = &SetPanel(name, std::vector<uint8_t>(bytes.size()));
  Block*& slot = p->*which;
  std::string origin = slot != nullptr ? slot->origin : "panel record";
  if (slot != nullptr) heap_->Free(slot);
  VXErr err;
  slot = heap_->AllocateCopy(bytes, Owner::Host, origin.c_str(), &err, false);
}

// A view of the live block, not a copy: it goes stale once the record is resized or replaced.
std::span<uint8_t> Host::PanelBytes(const std::string& name) {
  Panel* p = project_.FindPanel(name);
  if (p == nullptr || p->current == nullptr) return {};
  return {reinterpret_cast<uint8_t*>(p->current->data), static_cast<size_t>(p->current->size)};
}

const RequestRecord& Host::Run(Plugin& plugin, int32_t request, int32_t mainFile) {
  RequestRecord rec;
  // Numbers start at 1, which leaves 0 to mean "outside any request".
  rec.index = static_cast<int>(requests_.size()) + 1;
  rec.plugin = plugin.name;
  rec.code = request;
  rec.mainFile = mainFile;
  VXPluginPrivateContext ctx{this, &plugin, request, mainFile, rec.index};

  // Put back at the end, so a run started inside another host's run on this thread leaves the
  // outer host and plug-in current.
  Host* prevHost = tHost;
  Plugin* prevPlugin = tPlugin;
  tHost = this;
  tPlugin = &plugin;
  currentRequest_ = rec.index;
  const size_t failuresBefore = files_->FailureCount();
  // An exception from the entry stops here and becomes text in the record, so the end-of-request
  // sweep still takes place.
  try {
    rec.result = plugin.entry(&ctx);
  } catch (const std::exception& e) {
    rec.exception = e.what();
  } catch (...) {
    rec.exception = "an exception that is not a std::exception";
  }
  rec.done = ctx.done;
  rec.doneResult = ctx.doneResult;
  requests_.push_back(rec);
  // A request the system stopped (a write it refused: a full disk, a full
  // device) or that ended in an exception puts none of its files in place:
  // the earlier ones all stay. A request that fails on its own terms (a
  // link with an undefined name) leaves what it chose to leave, its map.
  EndRequest(rec.exception.empty() && files_->FailureCount() == failuresBefore);
  // Cleared only now, because EndRequest picks out this run's blocks by the number.
  currentRequest_ = 0;
  tHost = prevHost;
  tPlugin = prevPlugin;
  return requests_.back();
}

void Host::EndRequest(bool succeeded) {
  const int req = currentRequest_;
  // Live() returns a copy sorted by serial, so freeing inside the loop is harmless and reports
  // come out in allocation order.
  for (Block* b : heap_->Live()) {
    // Host blocks outlive requests, so they are checked whichever request made them; other blocks
    // only in their own. The check comes before the free below, or a lent block left locked would
    // vanish unreported.
    if (b->lockCount > 0 && (b->request == req || b->owner == Owner::Host))
      Problem("block #" + std::to_string(b->serial) + " (" + b->origin + ") is still locked");
    if (b->request != req) continue;
    switch (b->owner) {
      case Owner::HostLent:
      case Owner::Request:
        heap_->Free(b);
        break;
      case Owner::Plugin:
        // Reported but not freed. Later requests have other numbers, so the same block is not
        // reported again.
        AddEvent({.kind = EventKind::Leak,
                  .text1 = "block #" + std::to_string(b->serial) + " of " +
                           std::to_string(b->size) + " bytes from " + b->origin + " not freed"});
        break;
      case Owner::Host:
        break;
    }
  }
  // The names are taken before CloseAll, after which no file would be left open to report.
  for (const std::string& f : files_->OpenFiles()) Problem("file left open: " + f);
  files_->CloseAll();
  files_->Complete(succeeded);
  for (const std::string& f : files_->WriteFailures())
    if (reportedFailures_.insert(f).second) AddEvent({.kind = EventKind::Alert, .text1 = f});
  for (const auto& t : lentTexts_)
    AddEvent({.kind = EventKind::Leak, .text1 = "file text of " + std::to_string(t->size()) +
                                                " bytes not given back"});
  // This destroys the strings, so a pointer from LendText must not be used after its request.
  lentTexts_.clear();
}

void Host::AddEvent(Event e) {
  // Overwrites whatever request number the caller set; between runs it is 0.
  e.request = currentRequest_;
  events_.push_back(std::move(e));
}

void Host::Problem(const std::string& text) {
  AddEvent({.kind = EventKind::Problem, .text1 = text});
}

// A negative `request` selects events of every request; 0 selects those added between runs.
std::vector<Event> Host::EventsOf(EventKind kind, int request) const {
  std::vector<Event> out;
  for (const Event& e : events_)
    if (e.kind == kind && (request < 0 || e.request == request)) out.push_back(e);
  return out;
}

bool Host::PollUserBreak() {
  ++counters_.breakPolls;
  return faults_.userBreak.Hit();
}

void Host::AddDocument(HandleHeap::TakenBytes bytes, size_t size) {
  // Added first, so the event's number counts from 1.
  documents_.push_back({currentRequest_, std::move(bytes), size});
  AddEvent({.kind = EventKind::Document,
            .number = static_cast<int32_t>(documents_.size()),
            .text1 = std::to_string(size) + " bytes"});
}

const char* Host::LendText(std::string text) {
  // Each string has its own heap object, because a short text can lie inside the string itself and
  // would move when the vector grows.
  lentTexts_.push_back(std::make_unique<std::string>(std::move(text)));
  return lentTexts_.back()->c_str();
}

// Matches by address, not by content: a copy of the text gives false. A match frees the text at
// once.
bool Host::ReturnText(const char* text) {
  auto it = std::find_if(lentTexts_.begin(), lentTexts_.end(),
                         [&](const auto& t) { return t->c_str() == text; });
  if (it == lentTexts_.end()) return false;
  lentTexts_.erase(it);
  return true;
}

}  // namespace vx::host
