#pragma once
// Keeps one callback alive while the engine holds its function pointer. The callbacks here are
// static entry functions, so holding means keeping the pointer until the holder is disposed;
// disposing twice does nothing, and the destructor disposes.
class BattleCoreCallbackHolder {
public:
    using ErasedCallback = void (*)();

    BattleCoreCallbackHolder() = default;
    template <class Callback>
    explicit BattleCoreCallbackHolder(Callback callback)
        : callback_(reinterpret_cast<ErasedCallback>(callback)) {}
    ~BattleCoreCallbackHolder() { Dispose(); }
    BattleCoreCallbackHolder(const BattleCoreCallbackHolder&) = delete;
    BattleCoreCallbackHolder& operator=(const BattleCoreCallbackHolder&) = delete;
    BattleCoreCallbackHolder(BattleCoreCallbackHolder&& other) noexcept
        : disposed_(other.disposed_), callback_(other.callback_) {
        other.callback_ = nullptr;
    }

    // The held callback as its own type; null once disposed or when empty.
    template <class Callback>
    Callback get_Callback() const {
        return reinterpret_cast<Callback>(callback_);
    }

    void Dispose() {
        if (disposed_) return;
        callback_ = nullptr;
        disposed_ = true;
    }
    bool IsDisposed() const { return disposed_; }

private:
    bool disposed_ = false;
    ErasedCallback callback_ = nullptr;
};
