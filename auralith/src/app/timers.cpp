#include <auralith/app.hpp>
#include <auralith/timers.hpp>

#include <variant>

namespace auralith {

void Timers::after(double delay, std::function<void(App&)> callback) {
    last_id += 1;
    list.push_back(Timer{std::nullopt, std::move(callback), last_id, clock + delay});
}

void Timers::every(double interval, std::function<void(App&)> callback) {
    last_id += 1;
    list.push_back(Timer{interval, std::move(callback), last_id, clock + interval});
}

void Timers::cancel_after(std::uint64_t mark) {
    std::erase_if(list, [mark](const Timer& t) { return t.id > mark; });
}

namespace {

// `hint` is where the timer stood when it was collected; it is still there
// unless a callback changed the list.
std::optional<std::size_t> index_of(const std::vector<Timer>& list, std::uint64_t id, std::size_t hint) {
    if (hint < list.size() && list[hint].id == id) return hint;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return i;
    return std::nullopt;
}

}  // namespace

void Timers::run_due(App& app) {
    Timers& timers = app.timers;
    timers.clock += static_cast<double>(app.dt);

    // A one-shot timer is taken out (its callback set aside); a repeating
    // one stays and only its id is set aside, since an earlier callback of
    // this tick may cancel it.
    struct Repeating {
        std::uint64_t id;
        std::size_t hint;
    };
    using Due = std::variant<std::function<void(App&)>, Repeating>;
    std::vector<Due> collected;
    std::size_t i = 0;
    while (i < timers.list.size()) {
        Timer& t = timers.list[i];
        if (!(timers.clock >= t.due)) {
            ++i;
            continue;
        }
        if (!t.repeat) {
            collected.emplace_back(std::move(t.callback));
            if (i + 1 != timers.list.size()) timers.list[i] = std::move(timers.list.back());
            timers.list.pop_back();
            continue;
        }
        t.due += *t.repeat;
        collected.emplace_back(Repeating{t.id, i});
        ++i;
    }

    for (Due& due : collected) {
        if (auto* callback = std::get_if<0>(&due)) {
            auto run = std::move(*callback);
            run(app);
            continue;
        }
        const auto [id, hint] = std::get<1>(due);
        auto at = index_of(app.timers.list, id, hint);
        if (!at) continue;
        // Lift the callback out while it runs: it may add or cancel timers,
        // which moves the list under it.
        auto run = std::exchange(app.timers.list[*at].callback, [](App&) {});
        run(app);
        at = index_of(app.timers.list, id, *at);
        if (at) app.timers.list[*at].callback = std::move(run);
    }
}

}  // namespace auralith
