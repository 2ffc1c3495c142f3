/*
 * Ties a processor's registration to its lifetime: the constructor enters it and the destructor
 * takes it out, so the manager must outlive its processors. Without a manager, proposals are
 * dropped.
 */
#include "module/detectors/construct_processor.h"

#include "module/detectors/construct_manager.h"

namespace vlmx {

IHandcraftedConstructProcessor::IHandcraftedConstructProcessor(int32_t type,
                                                               HandcraftedConstructManager* manager)
    : type_(type), manager_(manager) {
  if (manager_ != nullptr) RegisterConstructProcessor(*manager_, type_, this);
}

IHandcraftedConstructProcessor::~IHandcraftedConstructProcessor() {
  if (manager_ != nullptr) UnregisterConstructProcessor(*manager_, type_, this);
}

void IHandcraftedConstructProcessor::Propose(int32_t start, int32_t end, double score) {
  if (manager_ != nullptr) manager_->candidates.push_back({type_, start, end, score});
}

}  // namespace vlmx
