// Sampling a note's next token: top-p over the model's distribution, then the
// temperature, then a draw, giving exactly what llama.cpp's sampler chain
// top_p(p, 1) → temp(t) → dist(seed) gives: the same kept tokens, the same
// probabilities and, for the same seed, the same tokens.
//
// It gets there without sorting the vocabulary. The nucleus is a prefix of the
// tokens ordered by logit; the tokens are put in buckets by logit first, and only
// the buckets that can hold the nucleus are sorted, with a radix sort of their
// logits. Sums run in the same order and precision as llama.cpp's, so every
// comparison comes out the same, and the engine gives one draw per token as the
// chain's takes, even when a single token is left. Where the drawn token shares its logit with
// another, their order is llama.cpp's sort's to decide: llama.cpp's own top-p then
// orders them.
//
// One sampler belongs to one completion; it is not shared between threads.
#pragma once

#include <llama-cpp.h>

#include <cstdint>
#include <random>
#include <vector>

namespace quillmere {

class NucleusSampler {
public:
    // REQUIRES: 0 < top_p < 1 and temperature > 0 (other settings take llama.cpp's
    // chain, which handles them differently). The bias is added to the logits of
    // the tokens it names, in order, as llama.cpp's logit-bias sampler does.
    NucleusSampler(float top_p, float temperature, std::uint32_t seed, std::vector<llama_logit_bias> bias = {});

    llama_token sample(const float* logits, int vocabulary_size);

private:
    struct Candidate {
        std::uint32_t key;  // the logit as an unsigned key that sorts high logits first
        llama_token token;
    };

    void sort_candidates();
    llama_token tied_token(const float* logits, int vocabulary_size, std::size_t position);

    float top_p_;
    float temperature_;
    std::vector<llama_logit_bias> bias_;
    std::mt19937 rng_;
    llama_sampler_ptr llama_top_p_;  // orders tokens of equal logit, as the chain would

    std::vector<float> biased_;
    std::vector<float> exps_;
    std::vector<std::uint8_t> buckets_;
    std::vector<Candidate> candidates_;
    std::vector<Candidate> scratch_;
    std::vector<float> kept_;
    std::vector<llama_token_data> all_;
};

}  // namespace quillmere
