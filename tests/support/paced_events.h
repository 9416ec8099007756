// Test support: an event producer that hands over another producer's events,
// each `delay` late, as a model that takes that long for each token would. It
// passes the service's client check on, so the producer inside sees its client
// leave as it would without the delay.
//
// Threading: like every producer, it runs on its request's thread; `handed` and
// `ended` may be read from any thread.
#pragma once

#include "service/http.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace quillmere::testing {

class PacedEvents : public EventProducer {
public:
    PacedEvents(std::shared_ptr<EventProducer> inner, std::chrono::milliseconds delay)
        : inner_(std::move(inner)), delay_(delay) {}

    std::optional<Json> next() override {
        inner_->client_gone = client_gone;
        std::this_thread::sleep_for(delay_);
        std::optional<Json> event = inner_->next();
        if (event) ++handed;
        if (!event || event->contains("done") || event->contains("error")) ended = true;
        return event;
    }
    void stop() override {
        ended = true;
        inner_->stop();
    }

    std::atomic<int> handed{0};      // events handed over so far
    std::atomic<bool> ended{false};  // the last event has been handed over, or the stream stopped

private:
    std::shared_ptr<EventProducer> inner_;
    std::chrono::milliseconds delay_;
};

}  // namespace quillmere::testing
