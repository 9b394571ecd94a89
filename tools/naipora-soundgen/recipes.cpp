/*
 * Wraps one-buffer effects as jobs and gathers the families' jobs into one list, which is handed
 * out only when its names match the game's sound list one for one.
 */
#include "recipes.hpp"

#include <set>

#include <auralith/fatal_error.hpp>

#include "sounds/sound_names.hpp"

namespace naipora::soundgen {

Job effect_job(const EffectRow& row) {
    Job job;
    job.names = {std::string(row.name)};
    // The function pointer is copied, so the job does not depend on `row` staying alive.
    auto make = row.make;
    job.render = [make](const Take& take) { take(make()); };
    job.level = Level::Effect;
    job.loudness_db = kEffectLoudness + row.offset_db;
    job.cost = 0.05;
    return job;
}

std::vector<Job> all_jobs() {
    std::vector<Job> jobs;
    add_effect_jobs(jobs);
    add_enemy_jobs(jobs);
    add_music_jobs(jobs);

    std::set<std::string> made;
    // A failed insert means a repeated name: two jobs would claim the same file.
    for (const Job& job : jobs)
        for (const std::string& name : job.names)
            if (!made.insert(name).second) auralith::fatal("two recipes for sound " + name);
    const std::vector<std::string>& wanted = sounds::all_names();
    for (const std::string& name : wanted)
        if (!made.contains(name)) auralith::fatal("no recipe for sound " + name);
    const std::set<std::string> listed(wanted.begin(), wanted.end());
    for (const std::string& name : made)
        if (!listed.contains(name)) auralith::fatal("recipe for sound " + name + " outside the sound list");
    return jobs;
}

}  // namespace naipora::soundgen
