#pragma once

namespace pundo {

// The points in the town that a quest marker can lead to.
enum class QuestMarkableIDEnum { ch1Q1Trigger, ch1Rabas, ch1Bibi, ch1Q9Trigger, ch1Q10Trigger, ch1PakRt, ch1Pt2Bibi, ch1Pt2Q16Trigger, ch1Pt2Q19Interact, ch1Pt2MataMata, ch1Pt2PakRt, ch1Pt2Q24Trigger, pcOp, dropArea, gerobakPundo, cashier, ch0Q1Trigger, ch0Bibi, ch0Q3Kursi, ch0Q4PlaceKursi, ch0Q5Gas, ch0Q6PlaceGas, ch0Q10PundoMenu, ch0Q12OpenResto, ch0Q15Customer, reportTable, milestoneBoard, tutorKalduBibi, mejaKaldu, potMejaKaldu, placeFridge, vanekQuest, zokeQuest, mivoQuest, ch2Bibi, ch2PakRt, ch2TriggerQ11, ch2TriggerQ15, ch2Rabas, pelkQuest, juryPelkQuest, mivoNgamen, ch2Souvenir, ch2TriggerQ25, ch2Kuburan, ch2TriggerQ30, ch2TriggerQ32, ch2Pt2Rabas, ch2Pt2Bibi, ch3Bibi, ch3TokoHewan, ch3TriggerQ10, ch3TriggerQ11, ch3Rabas, terukQuest, terukQuestApotek, wustaQuest, wustaQuestKardus, wustaQuestApotek, wustaQuestTokoBekas, wustaQuestChip, ch3InteractQ13, ch3Ojag, ch3TriggerQ17, ch3TokoBaju, ch3TriggerQ23, ch3Preman, wustaQuestLapangan, benderaMerahPutih, tutorBirdTangkringan, tutorBirdBeliMakan, tutorBirdBeliDropArea };

}  // namespace pundo
