#pragma once

#include <array>

#include "Form.h"
#include "Frame.h"
#include "Label.h"
#include "Ledger.h"
#include "Module1.h"
#include "Timer.h"

namespace torvella {

// The resource bar on the right: the four stocks, the cost panel and EXIT, and the
// 30-second income timer.
class Bar : public forms::Form {
  public:
    static constexpr QRect kClient{12825, 0, 2535, 11520};

    Bar(forms::Runtime& runtime, forms::Stage& stage, Ledger& ledger, Module1& module1);

    void Form_Load() override;
    void Bind() override;
    void MinRess_Timer();
    void EtiRess_Click(int Index);

    forms::Timer& MinRess;
    forms::Frame& FCost;
    std::array<forms::Label*, 9> Label1{};
    std::array<forms::Label*, 4> EtiCost{};
    std::array<forms::Label*, 5> EtiRess{};

  private:
    void AddCostPanel();
    void AddStocks();

    Ledger& ledger_;
    Module1& module1_;
};

}  // namespace torvella
