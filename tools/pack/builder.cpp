#include "pack/builder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>

#include "pack/files.h"
#include "pack/manifest.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

/// Stands in the manifest for files that are ours but that no job vouches for.
constexpr const char* kNoJob = "none";

/// A job on its way through a build.
struct Task {
  Job job;
  std::string key;
  std::vector<std::string> files = {};
  Diagnostics diagnostics = {};
  bool vouched = true;  ///< Whether `files` are known to be what this job makes.
};

bool StaysInside(const fs::path& path) {
  return path.is_relative() && path.has_filename() && path == path.lexically_normal() && *path.begin() != "..";
}

class Builder {
 public:
  Builder(const BuildFolders& folders, Diagnostics& diagnostics)
      : m_folders(folders),
        m_cache(folders.cache),
        m_previous(Manifest::Load(folders.out)),
        m_diagnostics(diagnostics) {}

  BuildReport Run(std::span<const Recipe> recipes) {
    for (const Recipe& recipe : recipes) AddTasks(recipe);

    std::vector<Task*> due;
    for (Task& task : m_tasks) {
      if (!AdoptPreviousFiles(task)) due.push_back(&task);
    }
    if (!due.empty()) Save(RecordWithout(due));
    RunInParallel(due);

    for (const Task* task : due) m_diagnostics.Append(task->diagnostics);
    const Owners owners = FindOwners();
    // A failed job does not say which files it would have made, so nothing counts as stale until all is well again.
    const int removed = m_diagnostics.HasErrors() ? 0 : RemoveFilesNotIn(owners);
    if (const Manifest record = Record(owners); record != m_previous || !due.empty()) Save(record);
    return {static_cast<int>(m_tasks.size()), static_cast<int>(due.size()), removed};
  }

 private:
  using Owners = std::unordered_map<std::string, Task*>;

  void AddTasks(const Recipe& recipe) {
    Plan plan{m_folders.content, m_diagnostics};
    recipe.plan(plan);
    for (Job& job : plan.jobs) {
      // Jobs check as they go, so a change of the code of the steps may refuse what the last build passed: every job
      // runs again then, and the cache keeps that quick.
      Fingerprint key = job.inputs;
      key.Add(recipe.name).Add(std::to_string(recipe.version)).AddStepCode();
      key.Add(job.source.lexically_relative(m_folders.content).native());
      m_tasks.push_back({std::move(job), key.Hex()});
    }
  }

  /// True when the last build did this very job and its files are still there.
  bool AdoptPreviousFiles(Task& task) const {
    const auto previous = m_previous.filesOfJob.find(task.key);
    if (previous == m_previous.filesOfJob.end()) return false;
    for (const std::string& file : previous->second) {
      if (access((m_folders.out.native() + "/" + file).c_str(), F_OK) != 0) return false;
    }
    task.files = previous->second;
    return true;
  }

  /// The record to leave while jobs run. Were the build interrupted and the edit then undone, the last build's record
  /// would vouch for files that have been overwritten.
  Manifest RecordWithout(const std::vector<Task*>& due) const {
    Manifest record;
    for (const Task& task : m_tasks) {
      if (std::find(due.begin(), due.end(), &task) == due.end()) record.filesOfJob[task.key] = task.files;
    }
    for (const auto& [key, files] : m_previous.filesOfJob) {
      if (key != kNoJob && record.filesOfJob.contains(key)) continue;
      for (const std::string& file : files) record.filesOfJob[kNoJob].push_back(file);
    }
    return record;
  }

  void RunInParallel(const std::vector<Task*>& tasks) const {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
      for (size_t index = next++; index < tasks.size(); index = next++) RunTask(*tasks[index]);
    };
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(tasks.size(), std::thread::hardware_concurrency())) {
      workers.emplace_back(work);
    }
    work();
  }

  void RunTask(Task& task) const {
    Workbench bench{m_cache};
    task.job.run(bench);
    task.diagnostics = std::move(bench.diagnostics);
    if (!task.diagnostics.HasErrors()) {
      for (const PackagedFile& file : bench.outputs) Write(file, task);
    }
    task.vouched = !task.diagnostics.HasErrors();
  }

  void Write(const PackagedFile& file, Task& task) const {
    const fs::path target = m_folders.out / file.path;
    if (!StaysInside(file.path)) {
      task.diagnostics.Error({task.job.source}, Quoted(file.path) + " is no plain path inside the packaged folder");
    } else if (ReadFile(target) == file.bytes || WriteFile(target, file.bytes)) {
      task.files.push_back(file.path);
    } else {
      task.diagnostics.Error({task.job.source}, Quoted(target.native()) + " cannot be written");
    }
  }

  Owners FindOwners() {
    Owners owners;
    for (Task& task : m_tasks) {
      for (const std::string& file : task.files) {
        const auto [owner, isFirst] = owners.emplace(file, &task);
        if (isFirst) continue;
        m_diagnostics.Error({task.job.source},
                            Quoted(file) + " is also made from " + owner->second->job.source.native());
        task.vouched = owner->second->vouched = false;
      }
    }
    return owners;
  }

  int RemoveFilesNotIn(const Owners& owners) const {
    int removed = 0;
    for (const auto& [key, files] : m_previous.filesOfJob) {
      for (const std::string& file : files) {
        if (owners.contains(file) || !StaysInside(file)) continue;
        std::error_code notEmpty;
        if (fs::remove(m_folders.out / file, notEmpty)) ++removed;
        fs::path folder = fs::path(file).parent_path();
        while (!folder.empty() && fs::remove(m_folders.out / folder, notEmpty)) folder = folder.parent_path();
      }
    }
    return removed;
  }

  Manifest Record(const Owners& owners) const {
    Manifest record;
    for (const Task& task : m_tasks) {
      for (const std::string& file : task.files) record.filesOfJob[task.vouched ? task.key : kNoJob].push_back(file);
    }
    if (!m_diagnostics.HasErrors()) return record;
    for (const auto& [key, files] : m_previous.filesOfJob) {
      for (const std::string& file : files) {
        if (!owners.contains(file)) record.filesOfJob[kNoJob].push_back(file);
      }
    }
    return record;
  }

  void Save(const Manifest& record) {
    if (!record.Save(m_folders.out)) m_diagnostics.Error({m_folders.out}, "the folder cannot be written");
  }

  const BuildFolders& m_folders;
  const Cache m_cache;
  const Manifest m_previous;
  Diagnostics& m_diagnostics;
  std::vector<Task> m_tasks;
};

}  // namespace

BuildReport Build(const BuildFolders& folders, std::span<const Recipe> recipes, Diagnostics& diagnostics) {
  // A mistyped folder must not read as "every source was deleted".
  if (std::error_code ignored; !fs::is_directory(folders.content, ignored)) {
    diagnostics.Error({folders.content}, "there is no such folder");
    return {};
  }
  return Builder(folders, diagnostics).Run(recipes);
}

}  // namespace Pack
