/*
 * Subscribes methods and lambdas to a Signal and logs the calls, so that both who was called and
 * in what order can be compared. The second test changes the subscriptions from inside a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"

using engine::Signal;
using engine::SignalToken;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "o" + std::to_string(v)); }
};

TEST(Signal, CallsInOrderAndRemovesTheLastEqualSubscription) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Signal<int> s;
    s.Raise(0);  // no subscribers: nothing happens
    s.Subscribe(&a, &Listener::On);
    s.Subscribe(&b, &Listener::On);
    s.Subscribe(&a, &Listener::On);
    s.Subscribe(&a, &Listener::Other);
    s.Unsubscribe(&a, &Listener::On);  // the third subscription goes, the first stays
    s.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "ao1"}));
}

TEST(Signal, RaiseUsesTheListAsItWasWhenTheRaiseBegan) {
    Signal<> s;
    std::vector<int> log;
    // Declared ahead of the first lambda, which captures it by reference and reads it only once
    // the raise runs, when it has been filled in.
    SignalToken second;
    s.Subscribe([&] {
        log.push_back(1);
        s.Unsubscribe(second);                   // removed during the raise: not called
        s.Subscribe([&] { log.push_back(3); });  // added during the raise: not called yet
    });
    second = s.Subscribe([&] { log.push_back(2); });
    s.Raise();
    EXPECT_EQ(log, (std::vector<int>{1}));
    // Now the first callback and one added lambda run. The token is already spent, so removing it
    // again changes nothing, and a further lambda is added: 1 + 2 = 3 subscriptions.
    s.Raise();
    EXPECT_EQ(log, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(s.Count(), 3u);
}

}  // namespace
