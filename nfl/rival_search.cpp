// SPDX-License-Identifier: MIT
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
        for (std::vector<Touch>& touches : touches_)
            touches.reserve(allowance_.size());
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
            const int count = passingIn(touches_[g]);
            if (count > most) {
                most = count;
                game = int(g);
            }
        }
        if (game < 0)
            return false;
        // Options crediting the fewest rivals able to pass first; one that credits none
        // of them is as good as any other.
        // Each node of the search takes its options' order from the pool kept per depth,
        // since it runs many times for each player.
        if (orders_.size() <= depth_)
            orders_.emplace_back();
        std::vector<std::pair<int, int>>& order = orders_[depth_];
        order.clear();
        for (int option = 0; option < options_[std::size_t(game)]; ++option)
            order.emplace_back(0, option);
        // The rivals able to pass whom each option credits, in one pass.
        for (const Touch& touch : touches_[std::size_t(game)])
            order[std::size_t(touch.option)].first += canPass(touch.rival);
        std::sort(order.begin(), order.end());
        if (order.front().first == 0)
            order.resize(1);
        ++depth_;
        for (std::size_t next = 0; next < orders_[depth_ - 1].size(); ++next) {
            const int option = orders_[depth_ - 1][next].second;
            choice_[std::size_t(game)] = option;
            const bool within = apply(game, option, +1);
            if (within && run()) {
                --depth_;
                return true;
            }
            apply(game, option, -1);
        }
        --depth_;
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

    // The rivals able to pass among `touches`.
    int passingIn(const std::vector<Touch>& touches) const {
        int count = 0;
        for (const Touch& touch : touches)
            count += canPass(touch.rival);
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
    std::vector<std::vector<std::pair<int, int>>> orders_; // per depth: its options in order
    std::size_t depth_ = 0;
    int passing_; // rivals still able to pass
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
    const std::size_t rivals = allowances_.size();
    const auto row = [this, games](std::size_t rival) { return &credits_[rival * games]; };
    std::vector<std::int8_t> rows;
    std::vector<int> allowances;
    rows.reserve(credits_.size());
    allowances.reserve(allowances_.size());
    const auto take = [&](std::size_t rival, bool alikeTheLast) {
        if (alikeTheLast) {
            allowances.back() = std::min(allowances.back(), allowances_[rival]);
            return;
        }
        rows.insert(rows.end(), row(rival), row(rival) + games);
        allowances.push_back(allowances_[rival]);
    };
    // Alike rows are found by sorting their words where they fit one; others are compared
    // byte by byte.
    if (keyed(options_)) {
        std::vector<std::pair<std::uint64_t, std::size_t>> sorted(rivals);
        for (std::size_t rival = 0; rival < rivals; ++rival)
            sorted[rival] = {rowKey(row(rival), games), rival};
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i)
            take(sorted[i].second, i > 0 && sorted[i].first == sorted[i - 1].first);
    } else {
        std::vector<std::size_t> order(rivals);
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::memcmp(row(a), row(b), games) < 0;
        });
        for (std::size_t i = 0; i < order.size(); ++i)
            take(order[i], i > 0 && std::memcmp(row(order[i]), row(order[i - 1]), games) == 0);
    }
    Search search(options_, rows, std::move(allowances));
    if (!search.run())
        return std::nullopt;
    return search.choices();
}

} // namespace varno::nfl
