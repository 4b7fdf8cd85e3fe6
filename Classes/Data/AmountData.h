#pragma once

#include "Classes/Data/BaseData.h"

inline constexpr char kKeyAmount[] = "amount";
inline constexpr char kKeyTotalAmount[] = "totalAmount";

/// A purse of one currency, gold or diamonds, which also counts all that was ever put into it.
class AmountData : public BaseData {
public:
    static constexpr int kAmountMax = 9'999'999;
    static constexpr std::int64_t kTotalAmountMax = 99'999'999;

    AmountData() : BaseData("amountData") {}

    int getAmount() const { return _amount; }
    int getReservedAmount() const { return _reservedAmount; }
    /// What is held and not set aside.
    int getFreeAmount() const;
    std::int64_t getTotalAmount() const { return _totalAmount; }
    int getLastChangeAmount() const { return _lastChangeAmount; }
    void setLastChangeAmount(int value) { _lastChangeAmount = value; }
    int getLastAddAmount() const { return _lastAddAmount; }

    /// The notification that follows every add and every attempt to spend.
    std::string getNotificationAmountUpdate() const { return getKeyPrefix() + "AmountUpdate"; }

    void addAmount(int amount);
    bool canUseAmount(int amount) const { return getFreeAmount() >= amount; }
    /// False, and nothing is spent, when there is not enough.
    bool useAmount(int amount);

    /// Sets some aside for later, if there is enough.
    bool reserveAmount(int amount);
    void unreserveAmount(int amount);
    /// Spends what was set aside; false when nothing was.
    bool buyReservedAmount();

private:
    SavedFields savedFields() override { return {{kKeyAmount, &_amount}, {kKeyTotalAmount, &_totalAmount}}; }
    void setReservedAmount(int amount);

    int _reservedAmount = 0;
    int _amount = 0;
    int _lastChangeAmount = 0;  ///< Negative after spending.
    int _lastAddAmount = 0;
    std::int64_t _totalAmount = 0;
};
