/*
 * Simulates the hosted backend with files in one store folder: accounts in SQLite, one file per
 * user record, the database and the remote configuration as JSON. Account calls go through
 * AccountOperation and database calls through Database, which apply the fault switch and then run
 * the work given to them. The work is done on the caller's thread and its outcome posted to the
 * answer queue; uploads and downloads answer directly, since the base class does the posting for
 * them. Remote values pass from the file to `fetched_` and, on activation, to `active_`.
 */
#include "sdk/backend/local/LocalBackend.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/backend/BackendUser.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

ServiceMode Mode() { return ServiceSettings::Mode("backend"); }

// A database path is a list of plain child names: a key that could address outside its node, or an
// empty one, is refused.
std::optional<std::vector<std::string>> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes the end of the text, so that a trailing slash gives one more, empty part
    // and is refused: "a/b" becomes "a" and "b", while "a/" and the empty path give none.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part.empty() || part.size() > 768 || part.find_first_of(".#$[]") != std::string::npos)
            return std::nullopt;
        parts.push_back(std::move(part));
        start = slash + 1;
    }
    return parts;
}

std::string NewUserId() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(28, 'a');
    // The size less one leaves out the terminating zero, so the index picks among the 62 letters
    // and digits, all of which IsPlainUserId accepts.
    for (char& c : id) c = kLetters[randombytes_uniform(sizeof(kLetters) - 1)];
    return id;
}

}  // namespace

// The accounts table and the social logins linked to them, in one SQLite file. Every statement is
// prepared with bound values; passwords are kept only as their hashes.
class LocalBackend::Accounts {
public:
    explicit Accounts(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails; the message belongs to
            // it and has to be copied before the handle is closed.
            std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw std::runtime_error("accounts store: " + error);
        }
        // A lock held by another connection is waited for up to 2000 milliseconds before a
        // statement fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        // UNIQUE still allows many accounts without an e-mail, because SQLite treats NULLs as
        // distinct from each other.
        Exec("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT UNIQUE, password TEXT)");
        // The key over provider and social id gives a login one owner, while one account may hold
        // several logins.
        Exec(
            "CREATE TABLE IF NOT EXISTS links (provider TEXT NOT NULL, social_id TEXT NOT NULL, uid TEXT NOT "
            "NULL,"
            " PRIMARY KEY (provider, social_id))");
    }
    ~Accounts() { sqlite3_close(db_); }

    // The user id of an e-mail's account, none when there is none.
    std::optional<std::string> UserOfEmail(const std::string& email, std::string* passwordHash = nullptr) {
        // The comparison is exact, upper and lower case included. `passwordHash` is written only
        // when the account exists.
        Statement query(db_, "SELECT uid, password FROM accounts WHERE email = ?1");
        query.Bind(1, email);
        if (!query.Step()) return std::nullopt;
        if (passwordHash) *passwordHash = query.Text(1);
        return query.Text(0);
    }
    bool HasUser(const std::string& uid) {
        Statement query(db_, "SELECT 1 FROM accounts WHERE uid = ?1");
        query.Bind(1, uid);
        return query.Step();
    }
    void AddUser(const std::string& uid, const std::optional<std::string>& email,
                 const std::string& passwordHash) {
        Statement insert(db_, "INSERT INTO accounts (uid, email, password) VALUES (?1, ?2, ?3)");
        insert.Bind(1, uid);
        // Without an e-mail the second parameter stays unbound, which SQLite stores as NULL; an
        // empty text would clash with the next such account under UNIQUE.
        if (email) insert.Bind(2, *email);
        insert.Bind(3, passwordHash);
        insert.Run();
    }
    std::optional<std::string> UserOfLink(const std::string& provider, const std::string& socialId) {
        Statement query(db_, "SELECT uid FROM links WHERE provider = ?1 AND social_id = ?2");
        query.Bind(1, provider);
        query.Bind(2, socialId);
        if (!query.Step()) return std::nullopt;
        return query.Text(0);
    }
    // A login that is linked already breaks the primary key and throws, so callers ask UserOfLink
    // first.
    void AddLink(const std::string& provider, const std::string& socialId, const std::string& uid) {
        Statement insert(db_, "INSERT INTO links (provider, social_id, uid) VALUES (?1, ?2, ?3)");
        insert.Bind(1, provider);
        insert.Bind(2, socialId);
        insert.Bind(3, uid);
        insert.Run();
    }

private:
    // Owns one prepared statement for the length of a method, so it is finalized also when a step
    // throws, and before the connection closes.
    class Statement {
    public:
        Statement(sqlite3* db, const char* sql) : db_(db) {
            if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("accounts store: ") + sqlite3_errmsg(db));
        }
        ~Statement() { sqlite3_finalize(statement_); }
        void Bind(int index, const std::string& text) {
            // Parameters count from 1, whereas the columns of Text count from 0. SQLITE_TRANSIENT
            // makes SQLite copy the text, so the caller's string need not live until the step.
            sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
        // True means a row can be read with Text, false that the statement has finished; anything
        // else, such as a broken constraint or a lock that outlasts the wait, throws.
        bool Step() {
            int result = sqlite3_step(statement_);
            if (result == SQLITE_ROW) return true;
            if (result == SQLITE_DONE) return false;
            throw std::runtime_error(std::string("accounts store: ") + sqlite3_errmsg(db_));
        }
        void Run() { Step(); }
        std::string Text(int column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
            // A NULL column reads as an empty text. The length is asked for after the text, as
            // SQLite advises, so that it counts the bytes of that same form.
            return text
                       ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                       : std::string();
        }

    private:
        sqlite3* db_;
        sqlite3_stmt* statement_ = nullptr;
    };

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is allocated by SQLite, so it is copied and freed before the throw.
            std::string text = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("accounts store: " + text);
        }
    }

    sqlite3* db_ = nullptr;
};

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

LocalBackend::LocalBackend(Options options) : options_(std::move(options)) {
    // Has to come before any hashing or random id. A repeated call returns 1, not an error, so
    // several backends can exist in one process.
    if (sodium_init() < 0) throw std::runtime_error("the password hashing library could not start");
}

// Defined here, where Accounts is a complete type, as the unique_ptr to it needs for deleting.
LocalBackend::~LocalBackend() = default;

// User ids become file names in the store folder. With no dot or slash allowed, an id can neither
// lead out of the folder nor match "database.json", "accounts.sqlite" or "remote_config.json"
// beside it.
bool LocalBackend::IsPlainUserId(const std::string& userId) {
    if (userId.empty() || userId.size() > 128) return false;
    for (char c : userId) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_';
        if (!plain) return false;
    }
    return true;
}

std::filesystem::path LocalBackend::StoreFolder() const {
    if (!options_.storeFolder.empty()) return options_.storeFolder;
    return base::Preferences::DataFolder() / "backend" / options_.environment;
}

// Opens the store at its first use and again when the folder has changed, closing the old one
// first. The folder is remembered only after a successful open; after a throw `accounts_` is empty
// and the next call tries again. Callers have to expect that throw.
LocalBackend::Accounts& LocalBackend::AccountStore() {
    std::filesystem::path folder = StoreFolder();
    if (!accounts_ || accountsFolder_ != folder) {
        accounts_.reset();
        accounts_ = std::make_unique<Accounts>(folder / "accounts.sqlite");
        accountsFolder_ = folder;
    }
    return *accounts_;
}

// Signs in by id alone, making the account when it is new, and does not consult the fault switch.
// `userId_` changes only after the store has worked, so a failure leaves the earlier user signed
// in.
bool LocalBackend::SignIn(const std::string& userId) {
    if (!IsPlainUserId(userId)) return false;
    try {
        if (!AccountStore().HasUser(userId)) AccountStore().AddUser(userId, std::nullopt, "");
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[backend] ") + error.what());
        return false;
    }
    userId_ = userId;
    return true;
}

void LocalBackend::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    // The check needs no network and always answers; told to fail, it finds a dependency missing.
    DependencyStatus status =
        Mode() == ServiceMode::Fail ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
    AnswerQueue::Post([answer = std::move(answer), status] {
        if (answer) answer(status);
    });
}

// Runs `work` before returning, which is why the callers' lambdas can capture their arguments by
// reference; only the answer is put off. With hang, fail or offline the work is not run at all, so
// no account or link is stored.
void LocalBackend::AccountOperation(AuthCallback answer, bool signsIn,
                                    const std::function<AuthAnswer()>& work) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    AuthAnswer result;
    if (mode == ServiceMode::Fail || mode == ServiceMode::Offline) {
        result.error = mode == ServiceMode::Offline ? "the network is unreachable" : "simulated failure";
    } else {
        try {
            result = work();
        } catch (const std::exception& error) {
            // A store that cannot be opened or written ends as a faulted answer, not as an
            // exception in the game.
            result = AuthAnswer{TaskStatus::Faulted, error.what(), nullptr};
        }
    }
    // A link keeps the signed-in user as it was.
    if (signsIn && result.status == TaskStatus::Completed && result.user) userId_ = result.user->UserId();
    AnswerQueue::Post([answer = std::move(answer), result = std::move(result)]() mutable {
        if (answer) answer(std::move(result));
    });
}

namespace {

AuthAnswer Failure(std::string error) { return AuthAnswer{TaskStatus::Faulted, std::move(error), nullptr}; }
AuthAnswer SignedIn(const std::string& uid) {
    return AuthAnswer{TaskStatus::Completed, {}, std::make_shared<BackendUser>(uid)};
}

}  // namespace

void LocalBackend::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                                  AuthCallback answer) {
    AccountOperation(std::move(answer), true, [&] {
        if (email.empty() || password.empty()) return Failure("an account needs an e-mail and a password");
        // Asked before the hashing, which is slow by design, and before the insert, whose UNIQUE
        // error would be less clear.
        if (AccountStore().UserOfEmail(email))
            return Failure("the e-mail address is already in use by another account");
        // The text holds the salt and the cost settings along with the hash, so verifying needs
        // nothing else stored.
        char hash[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            return Failure("out of memory while hashing");
        std::string uid = NewUserId();
        AccountStore().AddUser(uid, email, hash);
        return SignedIn(uid);
    });
}

void LocalBackend::SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                              AuthCallback answer) {
    AccountOperation(std::move(answer), true, [&] {
        std::string hash;
        std::optional<std::string> uid = AccountStore().UserOfEmail(email, &hash);
        // Accounts made by a social login or by SignIn have an empty hash and cannot be entered
        // with a password. An unknown e-mail and a wrong password get the same message.
        if (uid && !hash.empty() &&
            crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0)
            return SignedIn(*uid);
        return Failure("the e-mail or the password is wrong");
    });
}

std::optional<std::string> LocalBackend::SocialIdOf(const Credential& credential) const {
    // With no checker set there is no social id, so signing in and linking with a credential both
    // fail.
    return options_.checkCredential ? options_.checkCredential(credential) : std::nullopt;
}

void LocalBackend::SignInWithCredential(const Credential& credential, AuthCallback answer) {
    AccountOperation(std::move(answer), true, [&] {
        std::optional<std::string> socialId = SocialIdOf(credential);
        if (!socialId) return Failure("the credential is malformed or has expired");
        std::optional<std::string> uid = AccountStore().UserOfLink(credential.provider, *socialId);
        if (!uid) {
            // First use of this login: the account is stored before its link, so a link does not
            // name an account that is not there. Later sign-ins find the link and skip this.
            uid = NewUserId();
            AccountStore().AddUser(*uid, std::nullopt, "");
            AccountStore().AddLink(credential.provider, *socialId, *uid);
        }
        return SignedIn(*uid);
    });
}

void LocalBackend::LinkWithCredential(const std::string& userId, const Credential& credential,
                                      AuthCallback answer) {
    AccountOperation(std::move(answer), false, [&] {
        std::optional<std::string> socialId = SocialIdOf(credential);
        if (!socialId) return Failure("the credential is malformed or has expired");
        if (!AccountStore().HasUser(userId)) return Failure("no such user");
        // Linking a login again to the account that owns it succeeds without a new row; if another
        // account owns it, the link is refused and the owner stays.
        if (std::optional<std::string> owner = AccountStore().UserOfLink(credential.provider, *socialId)) {
            if (*owner != userId)
                return Failure("this credential is already associated with a different user account");
            return SignedIn(userId);
        }
        AccountStore().AddLink(credential.provider, *socialId, userId);
        return SignedIn(userId);
    });
}

// --- Record storage ---

void LocalBackend::StartUpload(const std::string& userId, std::string bytes, UploadCallback answer) {
    ServiceMode mode = Mode();
    // Returns without an answer, which leaves the upload to the watchdog in SendUserData.
    if (mode == ServiceMode::Hang || mode == ServiceMode::Offline) return;
    // The id is checked before it is joined to the folder as a file name.
    if (mode == ServiceMode::Fail || !IsPlainUserId(userId)) {
        base::Log::Info("[backend] simulated upload refused");
        answer(false);
        return;
    }
    try {
        base::WriteAtomically(StoreFolder() / userId, bytes);
    } catch (const std::exception& error) {
        base::Log::Error(std::string("[backend] simulated store could not write: ") + error.what());
        answer(false);
        return;
    }
    // Counts only the uploads that reached the disk, not refused or failed ones.
    ++storedUploads_;
    base::Log::Info("[backend] simulated upload stored");
    answer(true);
}

void LocalBackend::StartDownload(const std::string& userId, DownloadCallback answer) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang || mode == ServiceMode::Offline) return;
    if (mode == ServiceMode::Fail || !IsPlainUserId(userId)) {
        answer(false, std::nullopt);
        return;
    }
    std::filesystem::path file = StoreFolder() / userId;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        answer(true, std::nullopt);
        return;
    }
    auto bytes = base::ReadFile(file);
    // A record that exists but cannot be read is a failure, unlike a missing one above, so the
    // caller does not mistake the account for a new one.
    if (!bytes) {
        answer(false, std::nullopt);
        return;
    }
    answer(true, std::move(bytes));
}

// --- Realtime database ---

namespace {

base::Json LoadTree(const std::filesystem::path& file) {
    base::Json tree = base::Json::object();
    if (auto text = base::ReadFile(file)) {
        // Parsed into a value of its own, so a missing file, broken JSON or a root that is no
        // object all leave `tree` an empty object.
        base::Json read;
        if (base::ParseJson(*text, read) && read.is_object()) tree = std::move(read);
    }
    return tree;
}

// The node at a path, made on the way when `make` is set; null when it is missing.
base::Json* Node(base::Json& tree, const std::vector<std::string>& parts, bool make) {
    // The result points into `tree` and is good only while that lives unchanged. With `make`, a
    // plain value on the way gives place to an object: "a/b" in {"a":5} yields {"a":{"b":null}}
    // and the null is returned for filling; without it the result is null and the tree stays as it
    // was. An empty path gives the root.
    base::Json* node = &tree;
    for (const std::string& part : parts) {
        if (!node->is_object()) {
            if (!make) return nullptr;
            *node = base::Json::object();
        }
        auto found = node->find(part);
        if (found == node->end()) {
            if (!make) return nullptr;
            node = &(*node)[part];
        } else {
            node = &*found;
        }
    }
    return node;
}

// Deletes a node and then every parent it left empty, as the database keeps no empty nodes.
void Erase(base::Json& tree, const std::vector<std::string>& parts) {
    // Walks up from the leaf. For "a/b/c" in {"a":{"b":{"c":1}},"d":2} it removes "c", then the
    // emptied "b", then the emptied "a", and ends at the root with {"d":2}. A parent that still
    // has children stops the walk.
    for (std::size_t depth = parts.size(); depth > 0; --depth) {
        std::vector<std::string> parentPath(parts.begin(), parts.begin() + static_cast<long>(depth) - 1);
        base::Json* parent = Node(tree, parentPath, false);
        if (!parent || !parent->is_object()) return;
        parent->erase(parts[depth - 1]);
        if (!parent->empty() || depth == 1) return;
    }
}

double SortNumber(const base::Json& child, const std::string& orderBy) {
    // Children without a number under `orderBy` share one very low value, which puts them ahead of
    // ordinary numbers.
    if (!child.is_object()) return -1e300;
    auto found = child.find(orderBy);
    return found != child.end() && found->is_number() ? found->get<double>() : -1e300;
}

}  // namespace

// Runs the work now or, after going offline, holds it for DatabaseGoOnline. Hang and offline in
// the fault switch return before either, so that work is neither run nor held. Fail is left to the
// work itself, which answers with a fault.
void LocalBackend::Database(std::function<void()> work) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang || mode == ServiceMode::Offline) return;
    if (online_) {
        work();
        return;
    }
    held_.push_back(std::move(work));
}

void LocalBackend::DatabaseGoOnline() {
    online_ = true;
    // The list is taken out before it runs, so work that reaches Database again does not change
    // the vector being walked. The held work runs in the order it was asked for.
    auto held = std::move(held_);
    held_.clear();
    for (auto& work : held) work();
}

void LocalBackend::DatabaseSet(const std::string& path, std::optional<std::string> json,
                               StatusCallback answer) {
    // The captures are copies because the work may run long after the call, when the arguments are
    // gone.
    Database([this, path, json = std::move(json), answer = std::move(answer)] {
        TaskStatus status = TaskStatus::Faulted;
        auto parts = SplitPath(path);
        base::Json value;
        // With no JSON there is nothing to parse and the call goes on as a deletion; a bad path or
        // broken JSON leaves the file untouched.
        if (Mode() != ServiceMode::Fail && parts && (!json || base::ParseJson(*json, value))) {
            try {
                std::filesystem::path file = StoreFolder() / "database.json";
                // The whole tree is read and written back for each change; none is kept in memory
                // between calls.
                base::Json tree = LoadTree(file);
                // A JSON null deletes the node just as no value does.
                if (!json || value.is_null())
                    Erase(tree, *parts);
                else
                    *Node(tree, *parts, true) = std::move(value);
                std::filesystem::create_directories(StoreFolder());
                base::WriteAtomically(file, base::DumpJson(tree));
                status = TaskStatus::Completed;
            } catch (const std::exception& error) {
                base::Log::Error(std::string("[backend] simulated database could not write: ") +
                                 error.what());
            }
        }
        AnswerQueue::Post([answer, status] {
            if (answer) answer(status);
        });
    });
}

void LocalBackend::DatabaseSetServerTimestamp(const std::string& path, StatusCallback answer) {
    // The time is taken at the call, even if Database then holds the write back. `serverClock_`
    // replaces the system clock when it is set.
    long long now = serverClock_ ? serverClock_()
                                 : std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
    DatabaseSet(path, std::to_string(now), std::move(answer));
}

void LocalBackend::DatabaseRead(const std::string& path, std::function<void(DatabaseAnswer)> answer) {
    Database([this, path, answer = std::move(answer)] {
        DatabaseAnswer result;
        auto parts = SplitPath(path);
        if (Mode() != ServiceMode::Fail && parts) {
            base::Json tree = LoadTree(StoreFolder() / "database.json");
            result.status = TaskStatus::Completed;
            // A missing node is no fault: the read completes with no value.
            if (const base::Json* node = Node(tree, *parts, false)) result.value = base::DumpJson(*node);
        } else {
            result.error = parts ? "simulated failure" : "invalid path";
        }
        AnswerQueue::Post([answer, result = std::move(result)]() mutable {
            if (answer) answer(std::move(result));
        });
    });
}

void LocalBackend::DatabaseQueryLast(const std::string& path, const std::string& orderBy, int limit,
                                     std::function<void(DatabaseChildren)> answer) {
    Database([this, path, orderBy, limit, answer = std::move(answer)] {
        DatabaseChildren result;
        auto parts = SplitPath(path);
        if (Mode() != ServiceMode::Fail && parts) {
            result.status = TaskStatus::Completed;
            base::Json tree = LoadTree(StoreFolder() / "database.json");
            const base::Json* node = Node(tree, *parts, false);
            if (node && node->is_object()) {
                std::vector<std::pair<std::string, const base::Json*>> children;
                for (auto it = node->begin(); it != node->end(); ++it)
                    children.emplace_back(it.key(), &it.value());
                // Equal numbers fall back to the key, so the order is the same on each run. With
                // a=5, b=9, d=5 and c without a number, the order is c, a, d, b.
                std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) {
                    double left = SortNumber(*a.second, orderBy);
                    double right = SortNumber(*b.second, orderBy);
                    return left != right ? left < right : a.first < b.first;
                });
                // A negative limit counts as 0. With four children and a limit of 2, `first` is 2
                // and the last two are returned; with fewer children than the limit it is 0 and
                // all are.
                std::size_t keep = static_cast<std::size_t>(std::max(limit, 0));
                std::size_t first = children.size() > keep ? children.size() - keep : 0;
                for (std::size_t i = first; i < children.size(); ++i)
                    result.children.emplace_back(children[i].first, base::DumpJson(*children[i].second));
            }
        } else {
            result.error = parts ? "simulated failure" : "invalid path";
        }
        AnswerQueue::Post([answer, result = std::move(result)]() mutable {
            if (answer) answer(std::move(result));
        });
    });
}

// --- Remote configuration ---

void LocalBackend::RemoteConfigSetDefaults(std::map<std::string, std::string> defaults) {
    // Replaces the whole set: defaults from an earlier call are not merged in.
    defaults_ = std::move(defaults);
}

// The cache time is ignored, so a fetch without a fault reads the file again. Fail and offline
// answer with a fault and keep what was fetched before.
void LocalBackend::RemoteConfigFetch(double, StatusCallback answer) {
    ServiceMode mode = Mode();
    if (mode == ServiceMode::Hang) return;
    TaskStatus status = TaskStatus::Faulted;
    if (mode == ServiceMode::None) {
        // The server's values: an object of keys to texts or numbers; a missing file holds none.
        fetched_.clear();
        base::Json server = LoadTree(StoreFolder() / "remote_config.json");
        for (auto it = server.begin(); it != server.end(); ++it) {
            // Texts are stored as they are, numbers and booleans as their JSON text, so true
            // becomes "true"; objects, arrays and nulls are skipped.
            if (it->is_string())
                fetched_[it.key()] = it->get<std::string>();
            else if (it->is_number() || it->is_boolean())
                fetched_[it.key()] = base::DumpJson(*it);
        }
        status = TaskStatus::Completed;
    }
    AnswerQueue::Post([answer = std::move(answer), status] {
        if (answer) answer(status);
    });
}

// Fetched values take effect only here. The whole set is replaced, so a key gone from the server
// falls back to its default.
void LocalBackend::RemoteConfigActivate() { active_ = fetched_; }

RemoteValue LocalBackend::RemoteConfigGet(const std::string& key) {
    // An activated value wins over a default; a key in neither gives an empty text marked Static.
    if (auto found = active_.find(key); found != active_.end()) return {found->second, RemoteSource::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, RemoteSource::Default};
    return {};
}

}  // namespace sdk
