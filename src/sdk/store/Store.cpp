/*
 * Owns the installed store and gives the failure enums their names as text. Get creates a
 * LocalStore when nothing is installed, whereas IsInstalled checks without creating one, so it
 * turns true after the first Get as well. Installing another store destroys the previous one, and
 * references from Get end with it.
 */
#include "sdk/store/Store.h"

#include "sdk/store/local/LocalStore.h"

namespace sdk {

const char* StoreFailureName(StoreFailure failure) {
    // With no default case, a compiler can warn when a new enumerator lacks a name.
    switch (failure) {
        case StoreFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StoreFailure::ProductUnavailable:
            return "ProductUnavailable";
        case StoreFailure::SignatureInvalid:
            return "SignatureInvalid";
        case StoreFailure::UserCancelled:
            return "UserCancelled";
        case StoreFailure::PaymentDeclined:
            return "PaymentDeclined";
        case StoreFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case StoreFailure::Unknown:
            return "Unknown";
    }
    // Catches values outside the enumerators, so the caller never gets a null pointer.
    return "Unknown";
}

const char* StoreInitFailureName(StoreInitFailure failure) {
    switch (failure) {
        case StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Unlike StoreFailure, this enum has no Unknown, so an out-of-range value takes the name of
    // its first entry.
    return "PurchasingUnavailable";
}

namespace {

std::unique_ptr<Store>& Installed() {
    static std::unique_ptr<Store> store;
    return store;
}

}  // namespace

Store& StoreService::Get() {
    if (!Installed()) Installed() = std::make_unique<LocalStore>();
    return *Installed();
}

bool StoreService::IsInstalled() { return static_cast<bool>(Installed()); }

void StoreService::Install(std::unique_ptr<Store> store) { Installed() = std::move(store); }

}  // namespace sdk
