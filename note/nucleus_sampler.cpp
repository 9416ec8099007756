// The nucleus sampler. Each step names the operation of llama.cpp's chain whose
// result it reproduces bit for bit: the float softmax of top-p in vocabulary order,
// its float running sum in logit order, the temperature's float division and the
// draw's double sums over the kept tokens.
#include "note/nucleus_sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace quillmere {
namespace {

// Buckets by logit, as llama.cpp's partial sort makes them: 128 over [-10, 10),
// everything below in the first and above in the last. Higher logits never land
// in a lower bucket, so the tokens of the top buckets are a prefix of the order.
constexpr int BUCKETS = 128;
constexpr float BUCKET_SCALE = BUCKETS / 20.0f;
constexpr float BUCKET_OFFSET = 10.0f * BUCKET_SCALE;

std::uint8_t bucket_of(float logit) {
    const float place = BUCKET_SCALE * logit + BUCKET_OFFSET;
    if (!(place > 0.0f)) return 0;  // NaN too
    if (place >= BUCKETS - 1) return BUCKETS - 1;
    return static_cast<std::uint8_t>(static_cast<int>(place));
}

// High logits give low keys.
std::uint32_t descending_key(float logit) {
    std::uint32_t bits;
    std::memcpy(&bits, &logit, sizeof bits);
    const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ascending;
}

// std::uniform_real_distribution<double>(0, 1) over a 32-bit engine, as
// libstdc++ computes it: two draws make one double.
double canonical(std::mt19937& rng) {
    constexpr double RANGE = 4294967296.0;
    double sum = static_cast<double>(rng());
    sum += static_cast<double>(rng()) * RANGE;
    const double value = sum / (RANGE * RANGE);
    return value >= 1.0 ? std::nextafter(1.0, 0.0) : value;
}

std::uint32_t first_seed(std::uint32_t seed) {
    if (seed != LLAMA_DEFAULT_SEED) return seed;
    std::random_device device;
    return device();
}

}  // namespace

NucleusSampler::NucleusSampler(float top_p, float temperature, std::uint32_t seed, std::vector<llama_logit_bias> bias)
    : top_p_(top_p),
      temperature_(temperature),
      bias_(std::move(bias)),
      rng_(first_seed(seed)),
      llama_top_p_(llama_sampler_init_top_p(top_p, 1)) {
    if (!(top_p > 0.0f && top_p < 1.0f && temperature > 0.0f)) {
        throw std::invalid_argument("the nucleus sampler needs 0 < top-p < 1 and a positive temperature");
    }
}

// A stable radix sort of the candidates by key, eleven bits at a time.
void NucleusSampler::sort_candidates() {
    if (candidates_.size() < 512) {
        std::stable_sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
        return;
    }
    scratch_.resize(candidates_.size());
    for (const int shift : {0, 11, 22}) {
        std::array<std::uint32_t, 2048> offsets{};
        for (const Candidate& c : candidates_) ++offsets[(c.key >> shift) & 2047u];
        std::uint32_t total = 0;
        for (auto& offset : offsets) {
            const std::uint32_t count = offset;
            offset = total;
            total += count;
        }
        for (const Candidate& c : candidates_) scratch_[offsets[(c.key >> shift) & 2047u]++] = c;
        candidates_.swap(scratch_);
    }
}

// The token llama.cpp's top-p puts at `position` of the tokens it keeps.
llama_token NucleusSampler::tied_token(const float* logits, int vocabulary_size, std::size_t position) {
    all_.resize(static_cast<std::size_t>(vocabulary_size));
    for (llama_token token = 0; token < vocabulary_size; ++token) all_[static_cast<std::size_t>(token)] = {token, logits[token], 0.0f};
    llama_token_data_array array{all_.data(), all_.size(), -1, false};
    llama_sampler_apply(llama_top_p_.get(), &array);
    return array.data[std::min(position, array.size - 1)].id;
}

llama_token NucleusSampler::sample(const float* logits, int vocabulary_size) {
    if (vocabulary_size <= 0) throw std::runtime_error("The model gave no logits to sample from.");
    const auto n = static_cast<std::size_t>(vocabulary_size);
    if (!bias_.empty()) {
        biased_.assign(logits, logits + n);
        for (const llama_logit_bias& bias : bias_) {
            if (bias.token >= 0 && bias.token < vocabulary_size) biased_[static_cast<std::size_t>(bias.token)] += bias.bias;
        }
        logits = biased_.data();
    }

    // top-p's softmax: the largest logit, then exp(logit - largest) summed in
    // vocabulary order; a token's probability is its exp divided by that sum.
    float largest = logits[0];
    for (std::size_t i = 1; i < n; ++i) largest = std::max(largest, logits[i]);
    exps_.resize(n);
    buckets_.resize(n);
    float sum = 0.0f;
    std::array<std::uint32_t, BUCKETS> counts{};
    std::array<double, BUCKETS> masses{};
    for (std::size_t i = 0; i < n; ++i) {
        const float e = std::exp(logits[i] - largest);
        exps_[i] = e;
        sum += e;
        const std::uint8_t bucket = bucket_of(logits[i]);
        buckets_[i] = bucket;
        ++counts[bucket];
        masses[bucket] += e;
    }

    // The buckets that hold the nucleus, with a margin for the rounding of float
    // sums; should the margin not do, every bucket.
    int lowest = BUCKETS - 1;
    for (double mass = 0.0; lowest > 0; --lowest) {
        mass += masses[static_cast<std::size_t>(lowest)] / sum;
        if (mass >= static_cast<double>(top_p_) + 1e-3) break;
    }
    std::size_t kept = 0;
    for (;;) {
        candidates_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (buckets_[i] >= lowest) candidates_.push_back({descending_key(logits[i]), static_cast<llama_token>(i)});
        }
        sort_candidates();
        // top-p's running sum of probabilities in logit order, in float.
        float running = 0.0f;
        for (std::size_t j = 0; j < candidates_.size(); ++j) {
            running += exps_[static_cast<std::size_t>(candidates_[j].token)] / sum;
            if (running >= top_p_) {
                kept = j + 1;
                break;
            }
        }
        if (kept > 0) break;
        if (lowest == 0) {
            kept = n;  // the sum never reached top-p: every token stays
            break;
        }
        lowest = 0;
    }

    // The draw takes its number from the engine even when one token is left.
    const double draw = canonical(rng_);
    std::size_t chosen = 0;
    if (kept > 1) {
        // The temperature divides the kept logits; the draw's softmax starts from
        // the first (the largest) and sums in double.
        kept_.resize(kept);
        const float top = logits[candidates_[0].token] / temperature_;
        double total = 0.0;
        for (std::size_t j = 0; j < kept; ++j) {
            const float e = std::exp(logits[candidates_[j].token] / temperature_ - top);
            kept_[j] = e;
            total += e;
        }
        const double target = total * draw;
        double running = 0.0;
        chosen = kept - 1;
        for (std::size_t j = 0; j < kept; ++j) {
            running += kept_[j];
            if (running >= target) {
                chosen = j;
                break;
            }
        }
    }

    const float logit = logits[candidates_[chosen].token];
    const bool tied = (chosen > 0 && logits[candidates_[chosen - 1].token] == logit) ||
                      (chosen + 1 < candidates_.size() && logits[candidates_[chosen + 1].token] == logit);
    return tied ? tied_token(logits, vocabulary_size, chosen) : candidates_[chosen].token;
}

}  // namespace quillmere
