#include "nfl/rival_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

namespace varno::nfl {

namespace {

// A rival whom a game's option credits.
struct Touch {
    int rival;
    int option;
};

// Depth first over the games, always taking next the game that touches most of the
// rivals still able to pass; a rival is out of the way once his allowance covers every
// game left that could credit him, and the search ends when all are.
class Search {
public:
    Search(const std::vector<int>& options, const std::vector<std::int8_t>& rows,
           std::vector<int> allowances)
        : options_(options), touches_(options.size()), choice_(options.size(), -1),
          allowance_(std::move(allowances)), left_(allowance_.size(), 0),
          passing_(int(allowance_.size())) {
        const std::size_t games = options.size();
        for (std::size_t rival = 0; rival < allowance_.size(); ++rival)
            for (std::size_t game = 0; game < games; ++game)
                if (const int option = rows[rival * games + game];
                    option != RivalLimits::NotCredited) {
                    touches_[game].push_back({int(rival), option});
                    ++left_[rival];
                }
    }

    bool run() {
        if (passing_ == 0)
            return true;
        int game = -1, most = 0;
        for (std::size_t g = 0; g < touches_.size(); ++g) {
            if (choice_[g] >= 0)
                continue;
            const int count = passingAmong(touches_[g], -1);
            if (count > most) {
                most = count;
                game = int(g);
            }
        }
        if (game < 0)
            return false;
        // Options crediting the fewest rivals able to pass first; one that credits none
        // of them is as good as any other.
        std::vector<std::pair<int, int>> order;
        for (int option = 0; option < options_[std::size_t(game)]; ++option)
            order.emplace_back(passingAmong(touches_[std::size_t(game)], option), option);
        std::sort(order.begin(), order.end());
        if (order.front().first == 0)
            order.resize(1);
        for (const auto& [count, option] : order) {
            choice_[std::size_t(game)] = option;
            const bool within = apply(game, option, +1);
            if (within && run())
                return true;
            apply(game, option, -1);
        }
        choice_[std::size_t(game)] = -1;
        return false;
    }

    // Games the search never needed to decide take their first option.
    std::vector<int> choices() const {
        std::vector<int> chosen = choice_;
        for (int& option : chosen)
            option = std::max(option, 0);
        return chosen;
    }

private:
    bool canPass(int rival) const {
        return allowance_[std::size_t(rival)] < left_[std::size_t(rival)];
    }

    // The rivals able to pass among `touches`, those `option` credits only (-1: all).
    int passingAmong(const std::vector<Touch>& touches, int option) const {
        int count = 0;
        for (const Touch& touch : touches)
            count += canPass(touch.rival) && (option < 0 || touch.option == option);
        return count;
    }

    // Decides the game (+1) or takes the decision back (-1); false when a rival went
    // beyond his allowance.
    bool apply(int game, int option, int step) {
        bool within = true;
        for (const Touch& touch : touches_[std::size_t(game)]) {
            const std::size_t rival = std::size_t(touch.rival);
            const bool before = canPass(touch.rival);
            left_[rival] -= step;
            if (touch.option == option)
                allowance_[rival] -= step;
            within = within && allowance_[rival] >= 0;
            passing_ += int(canPass(touch.rival)) - int(before);
        }
        return within;
    }

    const std::vector<int>& options_;
    std::vector<std::vector<Touch>> touches_;
    std::vector<int> choice_;
    std::vector<int> allowance_;
    std::vector<int> left_; // games still open that could credit the rival
    int passing_;           // rivals still able to pass
};

// A row of up to 16 games of fewer than 16 options each fits one word, four bits a game
// (NotCredited as 0), which orders rows as their bytes do not but keeps alike rows alike.
bool keyed(const std::vector<int>& options) {
    return options.size() <= 16 &&
           std::all_of(options.begin(), options.end(), [](int n) { return n < 16; });
}

std::uint64_t rowKey(const std::int8_t* credits, std::size_t games) {
    std::uint64_t key = 0;
    for (std::size_t game = 0; game < games; ++game)
        key = key << 4 | std::uint64_t(credits[game] + 1);
    return key;
}

} // namespace

RivalLimits::RivalLimits(std::vector<int> options) : options_(std::move(options)) {}

void RivalLimits::addRival(int allowance, const std::int8_t* credits) {
    const std::size_t games = options_.size();
    addRival(allowance, credits,
             int(std::count_if(credits, credits + games,
                               [](std::int8_t option) { return option != NotCredited; })));
}

void RivalLimits::addRival(int allowance, const std::int8_t* credits, int creditable) {
    if (allowance < 0) {
        hopeless_ = true;
        return;
    }
    const std::size_t games = options_.size();
    if (allowance >= creditable)
        return;
    credits_.insert(credits_.end(), credits, credits + games);
    allowances_.push_back(allowance);
}

std::optional<std::vector<int>> RivalLimits::choose() const {
    if (hopeless_)
        return std::nullopt;
    const std::size_t games = options_.size();
    // Rivals alike in every game are one rival with the smallest allowance among them.
    std::vector<std::size_t> order(allowances_.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto row = [this, games](std::size_t rival) { return &credits_[rival * games]; };
    // Alike rows are found by sorting their words where they fit one; others are compared
    // byte by byte.
    const bool packed = keyed(options_);
    std::vector<std::uint64_t> keys;
    if (packed) {
        keys.resize(order.size());
        std::vector<std::pair<std::uint64_t, std::size_t>> sorted(order.size());
        for (std::size_t rival = 0; rival < order.size(); ++rival) {
            keys[rival] = rowKey(row(rival), games);
            sorted[rival] = {keys[rival], rival};
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            order[i] = sorted[i].second;
    } else {
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::memcmp(row(a), row(b), games) < 0;
        });
    }
    const auto alike = [&](std::size_t a, std::size_t b) {
        return packed ? keys[a] == keys[b] : std::memcmp(row(a), row(b), games) == 0;
    };
    std::vector<std::int8_t> rows;
    std::vector<int> allowances;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t rival = order[i];
        if (i > 0 && alike(rival, order[i - 1])) {
            allowances.back() = std::min(allowances.back(), allowances_[rival]);
            continue;
        }
        rows.insert(rows.end(), row(rival), row(rival) + games);
        allowances.push_back(allowances_[rival]);
    }
    Search search(options_, rows, std::move(allowances));
    if (!search.run())
        return std::nullopt;
    return search.choices();
}

} // namespace varno::nfl
