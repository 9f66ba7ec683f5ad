/*
 * Sends HTTP and HTTPS requests through libcurl, which is loaded at run time when the first
 * request needs the network. The sending side either answers a request at once or queues it under
 * a mutex and wakes the one worker thread. The worker turns each queued request into a transfer,
 * drives them all on a shared multi handle and puts the results among the replies, which are
 * delivered when the client is polled or destroyed. Closing stops the worker before the multi
 * handle is released, and requests still open get a failure.
 */
#include <curl/curl.h>
#include <dlfcn.h>

#include <array>
#include <cctype>
#include <map>
#include <thread>

#include "engine/platform/Clock.hpp"
#include "engine/platform/PendingWebRequest.hpp"
#include "engine/platform/PlainText.hpp"

namespace engine {

namespace {

using plain_text::lowerCased;
using plain_text::trimmed;

/// The functions of libcurl that the client calls, looked up when the first request goes out to
/// the network: a process that sends nothing never maps the library and the twenty it brings with
/// it (TLS, Kerberos, LDAP, SSH), about 4 MiB resident.
struct CurlLibrary {
    std::string missing;  // why it could not be loaded; empty once it is
    // decltype takes each pointer's type from curl's own header, so calls are checked by the
    // compiler although the program does not link to the library for them.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_escape) easyEscape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The chain stops at the first name not found, so the dlerror() text that loadCurl() appends is
// about that name.
bool lookUpAll(void* library, CurlLibrary& curl) {
    return lookUp(library, "curl_global_init", curl.globalInit) &&
           lookUp(library, "curl_easy_init", curl.easyInit) &&
           lookUp(library, "curl_easy_cleanup", curl.easyCleanup) &&
           lookUp(library, "curl_easy_setopt", curl.easySetopt) &&
           lookUp(library, "curl_easy_getinfo", curl.easyGetinfo) &&
           lookUp(library, "curl_easy_strerror", curl.easyStrerror) &&
           lookUp(library, "curl_easy_escape", curl.easyEscape) && lookUp(library, "curl_free", curl.free) &&
           lookUp(library, "curl_slist_append", curl.slistAppend) &&
           lookUp(library, "curl_slist_free_all", curl.slistFreeAll) &&
           lookUp(library, "curl_multi_init", curl.multiInit) &&
           lookUp(library, "curl_multi_cleanup", curl.multiCleanup) &&
           lookUp(library, "curl_multi_add_handle", curl.multiAddHandle) &&
           lookUp(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
           lookUp(library, "curl_multi_perform", curl.multiPerform) &&
           lookUp(library, "curl_multi_poll", curl.multiPoll) &&
           lookUp(library, "curl_multi_wakeup", curl.multiWakeup) &&
           lookUp(library, "curl_multi_info_read", curl.multiInfoRead);
}

// The library stays loaded to the end of the process: its global state is set up once.
CurlLibrary loadCurl() {
    CurlLibrary curl;
    // RTLD_NOW resolves the library's symbols here, so an unusable library fails at this line and
    // not in the middle of a request. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // later.
    void* library = dlopen(ZORBLY_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        curl.missing = std::string("cannot load the network library: ") + dlerror();
    } else if (!lookUpAll(library, curl)) {
        curl.missing = std::string("the network library ") + ZORBLY_CURL_LIBRARY + " lacks " + dlerror();
    } else if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        curl.missing = "the network library did not start";
    }
    return curl;
}

const CurlLibrary& curl() {
    // The first call loads, and C++ makes other threads wait for it. A failure is kept as well:
    // later calls see the same text in `missing` and do not try again.
    static const CurlLibrary library = loadCurl();
    return library;
}

/// One transfer on the worker thread: the easy handle and everything curl writes into.
class Transfer {
public:
    // Needs a loaded library, so it is made only by the worker, which exists only after started()
    // has succeeded.
    explicit Transfer(std::shared_ptr<PendingWebRequest> request)
        : request_(std::move(request)), handle_(curl().easyInit()) {
        configure();
    }
    ~Transfer() {
        // The handle goes before the header list because curl keeps a pointer to the list and does
        // not copy it. By now dropAbandoned() or finish() has taken the handle out of the multi
        // handle.
        curl().easyCleanup(handle_);
        curl().slistFreeAll(headerList_);
    }
    // curl holds the addresses of this object and of its error buffer, so a transfer has to stay
    // where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_; }
    const std::shared_ptr<PendingWebRequest>& request() const { return request_; }

    // Call it once, as it moves the reply out. A status such as 404 is still CURLE_OK and returns
    // as a normal reply; only a transfer that broke off becomes a connection failure.
    WebResult resultOf(CURLcode code) {
        if (code != CURLE_OK)
            return connectionFailure(errorText_[0] ? errorText_ : curl().easyStrerror(code));
        curl().easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &reply_.status);
        return std::move(reply_);
    }

private:
    template <typename T>
    void option(CURLoption name, T value) {
        // easySetopt is variadic and converts nothing, so the value must already have the type
        // curl expects; this is why numbers are passed as long.
        curl().easySetopt(handle_, name, value);
    }

    void configure() {
        const WebRequestSpec& spec = request_->spec();
        option(CURLOPT_URL, spec.url.c_str());
        option(CURLOPT_PROTOCOLS_STR, "http,https");
        // The scheme limit is set for redirects too, so a server cannot send the transfer on to
        // another protocol.
        option(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Without this curl may use signals to time out name lookups, which does not work in a
        // program with several threads.
        option(CURLOPT_NOSIGNAL, 1L);
        option(CURLOPT_SSL_VERIFYPEER, 1L);
        option(CURLOPT_SSL_VERIFYHOST, 2L);
        option(CURLOPT_ACCEPT_ENCODING, "");
        option(CURLOPT_ERRORBUFFER, errorText_);
        configureLimits(spec);
        configureMethod(spec);
        configureHeaders(spec);
        configureReplies();
    }

    void configureLimits(const WebRequestSpec& spec) {
        option(CURLOPT_FOLLOWLOCATION, spec.redirectLimit > 0 ? 1L : 0L);
        // curl reads -1 as unlimited redirects, so negative limits are raised to 0.
        option(CURLOPT_MAXREDIRS, static_cast<long>(std::max(spec.redirectLimit, 0)));
        // 30 seconds become 30000 ms. Zero or less sets no limit on the whole transfer.
        if (spec.timeoutSeconds > 0)
            option(CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeoutSeconds * 1000));
    }

    void configureMethod(const WebRequestSpec& spec) {
        // Indexed by the value of WebMethod, so the order here must match the enum's.
        static constexpr std::array<const char*, 4> names = {"GET", "POST", "PUT", "DELETE"};
        if (spec.method == WebMethod::get) return;
        // POST needs no name, since setting post fields below selects it. For PUT and DELETE the
        // custom name replaces only the word that is sent.
        if (spec.method != WebMethod::post)
            option(CURLOPT_CUSTOMREQUEST, names.at(static_cast<int>(spec.method)));
        // Setting post fields would give a plain DELETE an empty body. POST and PUT go on even
        // when theirs is empty.
        if (spec.method == WebMethod::del && spec.body.empty() && spec.form.empty()) return;
        const std::string payload = spec.form.empty() ? spec.body : formText(spec.form);
        // The size must be set before the copy: curl copies that many bytes at once, so zero bytes
        // survive and the local payload may go out of scope.
        option(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
        option(CURLOPT_COPYPOSTFIELDS, payload.c_str());
    }

    // The pairs ("a", "1 2") and ("b", "x&y") give "a=1%202&b=x%26y"; escaping keeps a '&' or '='
    // inside a value from splitting it.
    std::string formText(const std::vector<std::pair<std::string, std::string>>& form) {
        std::string text;
        for (const auto& [name, value] : form) {
            if (!text.empty()) text += '&';
            text += escaped(name) + '=' + escaped(value);
        }
        return text;
    }

    std::string escaped(const std::string& text) {
        char* escapedText = curl().easyEscape(handle_, text.data(), static_cast<int>(text.size()));
        std::string out = escapedText ? escapedText : "";
        // curl allocated this text, so curl has to free it; a null pointer is accepted.
        curl().free(escapedText);
        return out;
    }

    void configureHeaders(const WebRequestSpec& spec) {
        for (const auto& [name, value] : spec.headers) {
            // "Name;" is how curl is told to send a header with an empty value.
            const auto line = value.empty() ? name + ";" : name + ": " + value;
            headerList_ = curl().slistAppend(headerList_, line.c_str());
        }
        option(CURLOPT_HTTPHEADER, headerList_);
    }

    void configureReplies() {
        option(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        option(CURLOPT_WRITEDATA, this);
        option(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        option(CURLOPT_HEADERDATA, this);
        // curl leaves progress calls off by default; 0 turns them on, and onProgress() depends on
        // that.
        option(CURLOPT_NOPROGRESS, 0L);
        option(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        option(CURLOPT_XFERINFODATA, this);
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const std::size_t limit = transfer.request_->spec().maxBodyBytes;
        // Checked before appending, so the body does not pass the limit: with 900 bytes held and a
        // limit of 1000, a piece of 200 is refused. curl then reports a write error, and the
        // caller gets a failure and not a shortened body. A limit of 0 means none.
        if (limit > 0 && transfer.reply_.body.size() + size * count > limit)
            return 0;  // cuts the transfer off
        transfer.reply_.body.append(data, size * count);
        return size * count;
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->addHeader(std::string_view(data, size * count));
        return size * count;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The total stays 0 while the length is unknown; skipping it avoids a division by zero.
        if (total > 0) transfer.request_->setProgress(static_cast<float>(now) / static_cast<float>(total));
        return transfer.request_->isAbandoned() ? 1 : 0;  // non-zero stops the transfer
    }

    void addHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) reply_.headers.clear();  // each redirect's reply starts afresh
        const auto colon = line.find(':');
        // The status line and the blank line that ends the headers usually have no colon and stop
        // here.
        if (colon == std::string_view::npos) return;
        // Names are stored in lower case, and repeated headers are joined: "Via: a" and "via: b"
        // give "via" with "a, b".
        auto& value = reply_.headers[lowerCased(trimmed(line.substr(0, colon)))];
        value += std::string(value.empty() ? "" : ", ") + std::string(trimmed(line.substr(colon + 1)));
    }

    std::shared_ptr<PendingWebRequest> request_;
    CURL* handle_;
    curl_slist* headerList_ = nullptr;
    WebResult reply_;
    char errorText_[CURL_ERROR_SIZE] = {};
};

/// HTTP and HTTPS over one curl multi handle, served by one background thread.
class HttpClient final : public WebClient {
public:
    explicit HttpClient(std::shared_ptr<const SystemClock> clock) : clock_(std::move(clock)) {}

    ~HttpClient() override {
        if (worker_.joinable()) {
            // The flag is set before the wake-up, so the woken worker sees it. The join comes
            // before the cleanup because the worker uses the multi handle until it ends. If no
            // worker was started, curl is not touched at all.
            stopping_ = true;
            curl().multiWakeup(multi_);
            worker_.join();
            curl().multiCleanup(multi_);
        }
        replies_.deliver();  // the transfers cut short, as failures
    }

    std::shared_ptr<WebRequest> send(WebRequestSpec spec) override {
        auto request = std::make_shared<PendingWebRequest>(std::move(spec));
        // A request answered here neither counts as network use nor loads curl. Its answer waits
        // in replies_ like one from the worker.
        if (auto answer = answerWithoutNetwork(request->spec(), *clock_)) {
            replies_.add(request, std::move(*answer));
        } else {
            countNetworkRequest();
            if (started())
                hand(request);
            else
                replies_.add(request, connectionFailure(curl().missing));
        }
        return request;
    }

    void poll() override { replies_.deliver(); }

private:
    // The library, the multi handle and the worker come with the first request for the network.
    bool started() {
        if (worker_.joinable()) return true;
        if (!curl().missing.empty()) return false;
        // Must come before the thread starts, because serve() uses multi_ straight away.
        multi_ = curl().multiInit();
        worker_ = std::thread([this] { serve(); });
        return true;
    }

    // Passes a request to the worker thread.
    void hand(std::shared_ptr<PendingWebRequest> request) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(request));
        }
        // This is the multi call curl allows from another thread during a poll. A wake-up that
        // arrives before the poll begins ends that next poll at once, so the request does not
        // wait.
        curl().multiWakeup(multi_);
    }

    void serve() {
        while (!stopping_) {
            adoptIncoming();
            dropAbandoned();
            int running = 0;
            curl().multiPerform(multi_, &running);
            collectFinished();
            // Sleeps until a socket is ready, a wake-up comes or the time is over.
            curl().multiPoll(multi_, nullptr, 0, pollMilliseconds, nullptr);
        }
        // Takes in requests queued after the last round, so that they get the closing failure too
        // and are not left without an answer.
        adoptIncoming();
        while (!transfers_.empty())
            finish(transfers_.begin()->first, connectionFailure("the client was closed"));
    }

    void adoptIncoming() {
        std::vector<std::shared_ptr<PendingWebRequest>> incoming;
        {
            // Only the swap is done under the lock; setting up the transfers happens outside it,
            // so send() is not held up.
            std::lock_guard lock(mutex_);
            incoming.swap(incoming_);
        }
        for (auto& request : incoming) {
            auto transfer = std::make_unique<Transfer>(std::move(request));
            curl().multiAddHandle(multi_, transfer->handle());
            // std::move is only a cast here and the pointer changes hands inside emplace, so
            // handle() is still read from a live transfer.
            transfers_.emplace(transfer->handle(), std::move(transfer));
        }
    }

    void dropAbandoned() {
        std::erase_if(transfers_, [this](const auto& entry) {
            if (!entry.second->request()->isAbandoned()) return false;
            // The handle leaves the multi handle before the erase destroys it. No reply is added,
            // since the request was given up.
            curl().multiRemoveHandle(multi_, entry.first);
            return true;
        });
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl().multiInfoRead(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto& transfer = *transfers_.at(message->easy_handle);
            // The message belongs to curl and is no longer valid once its handle is removed, so
            // the result is read before finish() does that.
            finish(message->easy_handle, transfer.resultOf(message->data.result));
        }
    }

    // The reply is added first because it needs the entry's request; the erase comes last because
    // it destroys the easy handle. The handle is passed by value, so it does not depend on the
    // map's key.
    void finish(CURL* handle, WebResult result) {
        const auto found = transfers_.find(handle);
        replies_.add(found->second->request(), std::move(result));
        curl().multiRemoveHandle(multi_, handle);
        transfers_.erase(found);
    }

    // How long the worker sleeps with nothing to do before it looks for abandoned transfers.
    static constexpr int pollMilliseconds = 50;

    std::shared_ptr<const SystemClock> clock_;
    CURLM* multi_ = nullptr;
    WebReplies replies_;
    std::mutex mutex_;
    // Guarded by mutex_: hand() fills it and the worker empties it.
    std::vector<std::shared_ptr<PendingWebRequest>> incoming_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // the worker's own
    // Atomic because the destructor writes it while the worker reads it without the mutex.
    std::atomic<bool> stopping_ = false;
    std::thread worker_;  // started by the first request for the network
};

}  // namespace

std::shared_ptr<WebClient> makeHttpClient(std::shared_ptr<const SystemClock> clock) {
    return std::make_shared<HttpClient>(std::move(clock));
}

}  // namespace engine
